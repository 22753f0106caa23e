// sweetfall-sim play: bots play levels, one line per run and a summary per level.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/sim/bot_random.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/lookahead_bot.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "engine/core/random.h"

namespace sweetfall::sim {
namespace {

using Json = nlohmann::ordered_json;

struct Job {
  int level = 1;
  std::uint64_t seed = 1;
  RunOutcome outcome;
  std::exception_ptr error;
};

constexpr std::string_view kLookahead = "lookahead";

void RunJob(const PlayOptions& options, SimData& shared, Job& job) {
  const Offers offers = options.acceptOffers ? Offers::Accept : Offers::Decline;
  SimRun run(shared, job.level, job.seed, offers);
  sf::Random random = BotRandom(job.seed);
  std::unique_ptr<Bot> bot =
      options.bot == kLookahead
          ? std::make_unique<LookaheadBot>(
                shared, run, job.level, job.seed, offers,
                LookaheadBot::Settings{options.depth, options.width, options.maxFrames})
          : MakeBot(options.bot);
  job.outcome = PlayBot(run, *bot, random, options.maxFrames);
}

// Runs every job, `threads` at a time; each job is its own run, sharing only the data nobody
// changes.
void RunJobs(const PlayOptions& options, std::vector<Job>& jobs) {
  SimData shared(options.dataRoot);
  std::atomic<std::size_t> next{0};
  const auto worker = [&] {
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      try {
        RunJob(options, shared, jobs[index]);
      } catch (...) {
        jobs[index].error = std::current_exception();
      }
    }
  };
  const int threads = std::clamp(options.jobs, 1, static_cast<int>(jobs.size()));
  std::vector<std::thread> pool;
  for (int thread = 1; thread < threads; ++thread) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
}

void PrintRun(const PlayOptions& options, const Job& job) {
  const RunOutcome& outcome = job.outcome;
  if (options.json) {
    const Json line{{"level", job.level},
                    {"seed", job.seed},
                    {"bot", options.bot},
                    {"result", ResultName(outcome.result)},
                    {"moves_used", outcome.movesUsed},
                    {"moves_left", outcome.movesLeft},
                    {"score", outcome.score},
                    {"stars", outcome.stars},
                    {"game_seconds", outcome.GameSeconds()},
                    {"frames", outcome.frames}};
    fmt::print("{}\n", line.dump());
  } else {
    fmt::print("level {} seed {} {}: {}, {} moves used, {} left, score {}, {} stars, {:.2f} s, "
               "{} frames\n",
               job.level, job.seed, options.bot, ResultName(outcome.result), outcome.movesUsed,
               outcome.movesLeft, outcome.score, outcome.stars, outcome.GameSeconds(),
               outcome.frames);
  }
}

void PrintSummary(const PlayOptions& options, int level, const std::vector<const Job*>& runs) {
  double wins = 0.0, movesLeft = 0.0, stars = 0.0;
  for (const Job* job : runs) {
    wins += job->outcome.result == RunResult::Win ? 1.0 : 0.0;
    movesLeft += job->outcome.movesLeft;
    stars += job->outcome.stars;
  }
  const double count = static_cast<double>(runs.size());
  if (options.json) {
    const Json line{{"summary", true},
                    {"level", level},
                    {"bot", options.bot},
                    {"runs", runs.size()},
                    {"win_rate", wins / count},
                    {"mean_moves_left", movesLeft / count},
                    {"mean_stars", stars / count}};
    fmt::print("{}\n", line.dump());
  } else {
    fmt::print("level {} {}: {} runs, win rate {:.2f}, mean moves left {:.2f}, mean stars {:.2f}\n",
               level, options.bot, runs.size(), wins / count, movesLeft / count, stars / count);
  }
}

}  // namespace

int RunPlay(const PlayOptions& options) {
  if (options.bot != kLookahead && !MakeBot(options.bot)) throw std::invalid_argument("unknown bot \"" + options.bot + "\"");
  std::vector<Job> jobs;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    for (int run = 0; run < options.runs; ++run) {
      jobs.push_back({level, options.seed + static_cast<std::uint64_t>(run), {}, {}});
    }
  }
  RunJobs(options, jobs);
  for (const Job& job : jobs) {
    if (job.error) std::rethrow_exception(job.error);
  }

  bool unsettled = false;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    std::vector<const Job*> runs;
    for (const Job& job : jobs) {
      if (job.level != level) continue;
      PrintRun(options, job);
      if (job.outcome.result == RunResult::Unsettled) {
        PrintStillRunning(fmt::format("level {} seed {} was not decided within {} frames",
                                      job.level, job.seed, options.maxFrames),
                          job.outcome.stillRunning);
      }
      runs.push_back(&job);
      unsettled = unsettled || job.outcome.result == RunResult::Unsettled;
    }
    PrintSummary(options, level, runs);
  }
  std::fflush(stdout);
  return unsettled ? kExitMismatch : 0;
}

void ParseLevelRange(const std::string& text, int& first, int& last) {
  const auto number = [&](const std::string& part) {
    if (part.empty() || part.size() > 7 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      throw std::invalid_argument("--levels: \"" + text + "\" is not A-B");
    }
    return std::stoi(part);
  };
  const std::size_t dash = text.find('-');
  first = number(text.substr(0, dash));
  last = dash == std::string::npos ? first : number(text.substr(dash + 1));
  if (first < 1 || first > last) {
    throw std::invalid_argument("--levels: \"" + text + "\" is not a range of levels from 1");
  }
}

}  // namespace sweetfall::sim
