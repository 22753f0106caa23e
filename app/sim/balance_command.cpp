/*
 * Plays each chosen bot on each level of one shard, many runs apiece, on a pool of threads, and
 * turns the outcomes into one JSON line per level followed by a summary line. The jobs and the
 * places for their results are laid out before a thread starts, and lines are built only after the
 * threads have joined. Merging reads level lines back from finished reports and publishes them the
 * same way, with a summary computed afresh. Level sources are rewritten last, from the same lines.
 */
#include "app/sim/balance_command.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "app/sim/balance_curve.h"
#include "app/sim/balance_report.h"
#include "app/sim/balance_report_file.h"
#include "app/sim/bot_random.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/level_features.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

namespace fs = std::filesystem;

struct BalanceJob {
  std::size_t level = 0;  // index into the levels
  std::size_t bot = 0;
  int run = 0;
};

// Keeps references to the options and the levels, so both must outlive it. The job counter is
// never reset, so one object serves one Run.
class BalanceRunner {
 public:
  BalanceRunner(const BalanceOptions& options, std::vector<LevelRuns>& levels)
      : options_(options), shared_(options.dataRoot), levels_(levels), left_(levels.size()) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
      // Every result slot exists up front, so workers write to different elements without a lock
      // and no vector grows under them.
      levels[level].byBot.assign(options.bots.size(),
                                 std::vector<BalanceRun>(static_cast<std::size_t>(options.runs)));
      // Two bots at 50 runs leave 100 jobs to count down for the level.
      left_[level] = static_cast<int>(options.bots.size()) * options.runs;
      for (std::size_t bot = 0; bot < options.bots.size(); ++bot) {
        for (int run = 0; run < options.runs; ++run) jobs_.push_back({level, bot, run});
      }
    }
  }

  void Run() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    // A job count of zero or less still gets one worker.
    for (int thread = 0; thread < std::max(1, options_.jobs); ++thread) {
      pool.emplace_back([this] { Work(); });
    }
    const bool terminal = isatty(fileno(stderr)) != 0;
    // Failed jobs count as finished too, so this loop ends even when runs throw. The first
    // progress shows after one sleep, then every half second on a terminal or every 30 seconds
    // elsewhere.
    for (auto next = started; finished_ < jobs_.size();) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto now = std::chrono::steady_clock::now();
      if (now < next) continue;
      next = now + (terminal ? std::chrono::milliseconds(500) : std::chrono::seconds(30));
      Progress(started, terminal);
    }
    // Joining comes before the error is looked at: with no worker left, it can be read without the
    // mutex.
    for (std::thread& thread : pool) thread.join();
    Progress(started, terminal);
    if (terminal) fmt::print(stderr, "\n");
    if (error_) std::rethrow_exception(error_);
  }

 private:
  void Work() {
    // The atomic increment hands each index to one worker. A worker stops at the first index past
    // the end, so four threads over 100 jobs leave the counter at 104.
    for (std::size_t index = next_++; index < jobs_.size(); index = next_++) {
      try {
        Play(jobs_[index]);
      } catch (...) {
        const std::lock_guard lock(errorMutex_);
        // The first exception is kept and later ones are dropped. The remaining jobs still play,
        // and Run rethrows once all are done.
        if (!error_) error_ = std::current_exception();
      }
      // Just one decrement can reach zero, so a level is counted once even when its jobs end on
      // different threads.
      if (--left_[jobs_[index].level] == 0) ++levelsDone_;
      ++finished_;
    }
  }

  void Play(const BalanceJob& job) {
    LevelRuns& level = levels_[job.level];
    // The seed depends on the run number alone, so every bot meets the same seeds: a base of 1
    // with 50 runs gives 1 to 50, whichever thread plays them.
    const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(job.run);
    SimRun run(shared_, level.level, seed);
    DataManager& record = run.scene().state().dataManager;
    const int shipped = record.moveStep();
    // A single job fills in the level's facts, so no two threads write them. The moves were read
    // before any headroom is added.
    if (job.bot == 0 && job.run == 0) {
      level.moves = shipped;
      level.goalType = static_cast<int>(run.scene().state().levelsType);
      level.features = LevelFeatures(run.scene().levelManager());
    }
    if (options_.headroom > 0) {
      record.SetMoveStep(shipped + options_.headroom);
      run.ui().RefreshMoveStep();
    }
    sf::Random random = BotRandom(seed);
    const RunOutcome outcome =
        PlayBot(run, *MakeBot(options_.bots[job.bot]), random, options_.maxFrames);
    BalanceRun& result = level.byBot[job.bot][static_cast<std::size_t>(job.run)];
    result.result = outcome.result;
    // Moves spent out of the whole allowance: 20 shipped plus 10 headroom with 4 left gives 26. A
    // run that ends with none left gives the full 30, whatever its result.
    result.movesNeeded = shipped + options_.headroom - outcome.movesLeft;
    result.score = outcome.score;
  }

  void Progress(std::chrono::steady_clock::time_point started, bool terminal) const {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double done = static_cast<double>(finished_.load());
    const double perSecond = seconds > 0 ? done / seconds : 0.0;
    // The estimate assumes the average pace so far: 200 of 1000 runs in 10 s is 20 runs/s, so 40 s
    // are left. Before anything finishes it shows 0.
    const double left =
        perSecond > 0 ? (static_cast<double>(jobs_.size()) - done) / perSecond : 0.0;
    // On a terminal the carriage return redraws the same line, and the trailing spaces cover the
    // end of a slightly longer one.
    fmt::print(stderr, "{}levels {}/{}, runs {}/{}, {:.0f} runs/s, {:.0f} s left{}",
               terminal ? "\r" : "", levelsDone_.load(), levels_.size(), finished_.load(),
               jobs_.size(), perSecond, left, terminal ? "   " : "\n");
  }

  const BalanceOptions& options_;
  // The tables and clips every run reads, parsed once for all threads.
  SimData shared_;
  std::vector<LevelRuns>& levels_;
  std::vector<BalanceJob> jobs_;
  // Atomics can be neither copied nor moved, so this vector gets its size in the constructor and
  // must not grow.
  std::vector<std::atomic<int>> left_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> finished_{0};
  std::atomic<std::size_t> levelsDone_{0};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing here brings a failed write to light; left to the destructor, it would pass silently.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// The report and its summary in Markdown, from level lines in level order.
void Publish(const std::vector<Json>& lines, const fs::path& out,
             const std::optional<fs::path>& markdown) {
  std::string text;
  for (const Json& line : lines) text += line.dump() + '\n';
  const Json summary = SummaryLine(lines);
  text += summary.dump() + '\n';
  WriteText(out, text);
  if (markdown) WriteText(*markdown, SummaryMarkdown(summary));
  fmt::print("{} levels, {} in band, {} won by the strong bot; report in {}\n",
             summary["levels"].get<int>(), summary["in_band"].get<int>(),
             summary["won_by_strong_bot"].get<int>(), out.string());
}

// Rewrites one value of a level source in place, keeping the rest of the file as it is.
void Rewrite(const fs::path& file, const std::regex& pattern, const std::string& replacement) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  const std::string before = text.str();
  // Checked separately because regex_replace returns the text unchanged when nothing matches,
  // which would look like success.
  if (!std::regex_search(before, pattern)) {
    throw std::runtime_error(file.string() + ": the value to rewrite is not in the usual form");
  }
  WriteText(file, std::regex_replace(before, pattern, replacement,
                                     std::regex_constants::format_first_only));
}

void WriteLevels(const std::vector<Json>& lines, const fs::path& folder) {
  // Both patterns expect compact JSON: a space after a colon, or scores that are not adjacent,
  // makes Rewrite throw.
  const std::regex moves(R"("moves":\d+)");
  const std::regex stars(R"("score1":\d+,"score2":\d+,"score3":\d+)");
  for (const Json& line : lines) {
    const fs::path file = folder / (std::to_string(line["level"].get<int>()) + ".json");
    // Suggested moves take precedence over star scores; a line with neither leaves its file
    // untouched.
    if (line.contains("suggested_moves")) {
      Rewrite(file, moves, fmt::format("\"moves\":{}", line["suggested_moves"].get<int>()));
    } else if (line.contains("star_scores")) {
      const Json& score = line["star_scores"];
      Rewrite(file, stars,
              fmt::format("\"score1\":{},\"score2\":{},\"score3\":{}", score[0].get<int>(),
                          score[1].get<int>(), score[2].get<int>()));
    }
  }
}

}  // namespace

void ParseShard(const std::string& text, int& shard, int& shards) {
  const std::size_t slash = text.find('/');
  try {
    // Thrown inside the try so that a missing slash ends in the same message as a bad number.
    if (slash == std::string::npos) throw std::invalid_argument("no slash");
    shard = std::stoi(text.substr(0, slash));
    shards = std::stoi(text.substr(slash + 1));
  } catch (const std::exception&) {
    throw std::invalid_argument("--shard: \"" + text + "\" is not K/N");
  }
  if (shards < 1 || shard < 1 || shard > shards) {
    throw std::invalid_argument("--shard: \"" + text + "\" needs 1 <= K <= N");
  }
}

int RunBalance(const BalanceOptions& options) {
  for (const std::string& bot : options.bots) {
    // Names are checked before any play, so a misspelt bot does not surface from a worker thread.
    if (!MakeBot(bot)) throw std::invalid_argument("unknown bot \"" + bot + "\"");
  }
  const BalanceCurve curve = BalanceCurve::Read(options.curve);
  std::vector<LevelRuns> levels;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    // Counts from the first level of the range: from level 1, shard 2 of 3 takes 2, 5, 8 and so
    // on.
    if ((level - options.firstLevel) % options.shards == options.shard - 1) {
      levels.push_back(LevelRuns{level, 0, 0, {}, {}});
    }
  }
  BalanceRunner(options, levels).Run();
  std::vector<Json> lines;
  for (const LevelRuns& level : levels) {
    lines.push_back(LevelLine(level, options.bots, curve.BandOf(level.level), options.headroom));
  }
  Publish(lines, options.out, options.markdown);
  if (options.write) WriteLevels(lines, *options.write);
  return 0;
}

int RunBalanceMerge(const MergeOptions& options) {
  std::map<int, Json> byLevel;
  for (const fs::path& report : options.reports) {
    for (ReportLine& line : ReadReportLevels(report)) {
      const int level = line.level["level"].get<int>();
      // The map puts levels in order whatever the order of the reports, and a level found twice is
      // refused rather than overwritten.
      if (!byLevel.emplace(level, std::move(line.level)).second) {
        throw std::invalid_argument(
            fmt::format("{}:{}: level {} already merged", report.string(), line.number, level));
      }
    }
  }
  std::vector<Json> lines;
  for (auto& [level, line] : byLevel) lines.push_back(std::move(line));
  Publish(lines, options.out, options.markdown);
  return 0;
}

}  // namespace sweetfall::sim
