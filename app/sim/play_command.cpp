// sweetfall-sim play: bots play levels, one line per run and a summary per level.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/bot_random.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/lookahead_bot.h"
#include "app/sim/ordered_runs.h"
#include "app/sim/shipped_levels.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "engine/core/random.h"

namespace sweetfall::sim {
namespace {

using Json = nlohmann::ordered_json;

// How many runs each thread may be ahead of the first one not yet printed.
constexpr std::int64_t kRunsAheadPerThread = 4;

// What a worker brings back from one run. When `error` is set the run threw before `outcome` was
// assigned, so `outcome` holds only its defaults and is not to be printed or tallied.
struct Job {
  int level = 1;
  std::uint64_t seed = 1;
  RunOutcome outcome;
  std::exception_ptr error;
};

constexpr std::string_view kLookahead = "lookahead";

// Turns a run number into a level and a seed: the runs of a level are consecutive, and each level
// starts again from the same first seed. From level 3 and seed 1 with 10 runs per level, index 27
// is level 5, seed 8. `options.runs` must not be zero.
Job RunJob(const PlayOptions& options, SimData& shared, std::int64_t index) {
  Job job;
  job.level = options.firstLevel + static_cast<int>(index / options.runs);
  job.seed = options.seed + static_cast<std::uint64_t>(index % options.runs);
  // Nothing may escape from here: an exception leaving a thread's function ends the program, and a
  // number taken but never finished would hold back every run after it.
  try {
    const Offers offers = options.acceptOffers ? Offers::Accept : Offers::Decline;
    SimRun run(shared, job.level, job.seed, offers);
    // Made anew from the seed for each run, so a bot's choices do not depend on which runs this
    // thread played before.
    sf::Random random = BotRandom(job.seed);
    // The lookahead bot needs the run and its settings, which MakeBot's name alone cannot carry.
    // Being declared after `run`, the bot is destroyed before it.
    std::unique_ptr<Bot> bot =
        options.bot == kLookahead
            ? std::make_unique<LookaheadBot>(
                  shared, run, job.level, job.seed, offers,
                  LookaheadBot::Settings{options.depth, options.width, options.maxFrames})
            : MakeBot(options.bot);
    job.outcome = PlayBot(run, *bot, random, options.maxFrames);
  } catch (...) {
    job.error = std::current_exception();
  }
  return job;
}

void PrintRun(const PlayOptions& options, const Job& job) {
  const RunOutcome& outcome = job.outcome;
  if (options.json) {
    Json line{{"level", job.level},
              {"seed", job.seed},
              {"bot", options.bot},
              {"result", ResultName(outcome.result)}};
    // The JSON type keeps insertion order, so the loss reason has to go in here to stand next to
    // the result; the remaining fields are appended after it.
    if (outcome.result == RunResult::Lose) line["loss"] = LossReasonName(outcome.lossReason);
    line.update(Json{{"moves_used", outcome.movesUsed},
                     {"moves_left", outcome.movesLeft},
                     {"score", outcome.score},
                     {"stars", outcome.stars},
                     {"game_seconds", outcome.GameSeconds()},
                     {"frames", outcome.frames}});
    fmt::print("{}\n", line.dump());
  } else {
    fmt::print(
        "level {} seed {} {}: {}, {} moves used, {} left, score {}, {} stars, {:.2f} s, "
        "{} frames\n",
        job.level, job.seed, options.bot, outcome.ResultText(), outcome.movesUsed, outcome.movesLeft,
        outcome.score, outcome.stars, outcome.GameSeconds(), outcome.frames);
  }
}

// The runs of one level as they are printed, for its summary line.
struct LevelTally {
  int runs = 0;
  double wins = 0.0;
  double movesLeft = 0.0;
  double stars = 0.0;
  int deadEnds = 0;  // losses to a board no reshuffle could give a move

  void Add(const RunOutcome& outcome) {
    ++runs;
    deadEnds += outcome.lossReason == LossReason::NoMoveAfterShuffle ? 1 : 0;
    wins += outcome.result == RunResult::Win ? 1.0 : 0.0;
    movesLeft += outcome.movesLeft;
    stars += outcome.stars;
  }
};

// Divides by the number of runs, so the tally must hold at least one; the hand-on in RunPlay adds
// a run before it asks for the summary.
void PrintSummary(const PlayOptions& options, int level, const LevelTally& tally) {
  const double count = static_cast<double>(tally.runs);
  if (options.json) {
    const Json line{{"summary", true},
                    {"level", level},
                    {"bot", options.bot},
                    {"runs", tally.runs},
                    {"win_rate", tally.wins / count},
                    {"mean_moves_left", tally.movesLeft / count},
                    {"mean_stars", tally.stars / count},
                    {"dead_ends", tally.deadEnds}};
    fmt::print("{}\n", line.dump());
  } else {
    fmt::print(
        "level {} {}: {} runs, win rate {:.2f}, mean moves left {:.2f}, mean stars {:.2f}, "
        "{} dead ends\n",
        level, options.bot, tally.runs, tally.wins / count, tally.movesLeft / count,
        tally.stars / count, tally.deadEnds);
  }
}

}  // namespace

int RunPlay(const PlayOptions& options) {
  // This bot is built only to test the name and is dropped at once; RunJob makes one per run.
  // Checking here reports a bad name before any thread starts.
  if (options.bot != kLookahead && !MakeBot(options.bot)) {
    throw std::invalid_argument("unknown bot \"" + options.bot + "\"");
  }
  CheckLevelsShipped(options.dataRoot, options.firstLevel, options.lastLevel);
  const std::int64_t levels = options.lastLevel - options.firstLevel + 1;
  // No more threads than runs: 8 jobs for one level of 3 runs start 3. std::clamp needs its upper
  // bound to be no lower than 1, so there must be at least one run.
  const int threads =
      static_cast<int>(std::clamp<std::int64_t>(options.jobs, 1, levels * options.runs));

  // Each run is its own, sharing only the data nobody changes.
  SimData shared(options.dataRoot);
  // Printed as they finish, a level's summary after its last run; the first run that fails to
  // load stops the rest, after every run before it has been printed.
  bool unsettled = false;
  // This and the two flags around it need no lock of their own: the hand-on changes them under the
  // lock of `runs`, and this thread reads them only after the joins.
  LevelTally tally;
  std::exception_ptr error;
  OrderedRuns<Job> runs(levels * options.runs, std::int64_t{threads} * kRunsAheadPerThread,
                        [&](std::int64_t index, Job& job) {
                          // A failed run waits for its turn like the others, so if runs 4 and 5
                          // both fail, the error of 4 is kept even when 5 failed sooner.
                          if (job.error) {
                            error = job.error;
                            return false;
                          }
                          PrintRun(options, job);
                          if (job.outcome.result == RunResult::Unsettled) {
                            PrintStillRunning(
                                fmt::format("level {} seed {} was not decided within {} frames",
                                            job.level, job.seed, options.maxFrames),
                                job.outcome.stillRunning);
                          }
                          tally.Add(job.outcome);
                          unsettled = unsettled || job.outcome.result == RunResult::Unsettled;
                          // With 10 runs per level, indexes 9, 19 and 29 close a level. One tally
                          // is enough because runs arrive in order, and it is emptied for the next
                          // level.
                          if (index % options.runs == options.runs - 1) {
                            PrintSummary(options, job.level, tally);
                            tally = {};
                          }
                          std::fflush(stdout);
                          return true;
                        });
  const auto worker = [&] {
    while (const std::optional<std::int64_t> index = runs.Take()) {
      runs.Finish(*index, RunJob(options, shared, *index));
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread is a worker too: 3 threads means 2 in the pool.
  for (int thread = 1; thread < threads; ++thread) pool.emplace_back(worker);
  worker();
  // Must come before `error` is read, and before `pool` is destroyed, since destroying a thread
  // that was not joined ends the program.
  for (std::thread& thread : pool) thread.join();
  if (error) std::rethrow_exception(error);
  return unsettled ? kExitMismatch : 0;
}

}  // namespace sweetfall::sim
