// sweetfall-sim record and replay: a bot's run kept as its touches and its still boards, and
// played back to check that it comes out the same, or to say where it parts.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "app/sim/bot_random.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/outcome_digest.h"
#include "app/sim/replay.h"
#include "app/sim/replay_parting.h"
#include "app/sim/sim_run.h"

namespace sweetfall::sim {
namespace {

Offers OffersOf(bool accept) { return accept ? Offers::Accept : Offers::Decline; }

// Plays the bot named in the options from a fresh run and gathers what a replay file keeps.
// Writing it is left to the callers.
Replay RecordRun(const RecordOptions& options) {
  const std::unique_ptr<Bot> bot = MakeBot(options.bot);
  if (!bot) throw std::invalid_argument("unknown bot \"" + options.bot + "\"");
  SimRun run(options.dataRoot, options.level, options.seed, OffersOf(options.acceptOffers));
  run.NoteStillBoards();
  sf::Random random = BotRandom(options.seed);
  const RunOutcome outcome = PlayBot(run, *bot, random, options.maxFrames);
  // Filled by position, so this must follow the order of Replay's members; result and digest are
  // both texts, and swapping them would still compile.
  return {options.level,
          options.seed,
          options.bot,
          outcome.frames,
          ResultName(outcome.result),
          OutcomeDigest(run.Board(), outcome),
          run.touches(),
          options.acceptOffers,
          run.stills()};
}

// A run left undecided is still recorded, but the exit code tells of it; a win and a loss both
// give 0. The result is compared as text because Replay keeps it so.
int ExitOf(const Replay& replay) {
  return replay.result == ResultName(RunResult::Unsettled) ? kExitMismatch : 0;
}

}  // namespace

int RunRecord(const RecordOptions& options) {
  const Replay replay = RecordRun(options);
  WriteReplay(options.out, replay);
  fmt::print("recorded level {} seed {}: {} after {} frames, {} touches, digest {}\n",
             options.level, options.seed, replay.result, replay.frames, replay.touches.size(),
             replay.digest);
  return ExitOf(replay);
}

// Plays each file's level, seed, bot and offer choice again and overwrites the file, whether or
// not the outcome changed. The data root and frame limit come from `options`. An exception ends
// the loop, leaving the files before it already rewritten.
int RunRecordAgain(const RecordOptions& options, const std::vector<std::filesystem::path>& files) {
  int exitCode = 0;
  for (const std::filesystem::path& file : files) {
    const Replay before = ReadReplay(file);
    RecordOptions again = options;
    again.level = before.level;
    again.seed = before.seed;
    again.bot = before.bot;
    again.acceptOffers = before.acceptOffers;
    const Replay after = RecordRun(again);
    WriteReplay(file, after);
    // Touches and still boards are not compared, so a run that reached the same end by another
    // path counts as unchanged.
    const bool same = after.digest == before.digest && after.frames == before.frames &&
                      after.result == before.result;
    fmt::print("recorded {} again: {} after {} frames, digest {}{}\n", file.string(), after.result,
               after.frames, after.digest,
               same ? " (final state unchanged)"
                    : fmt::format(" (was {} after {} frames, digest {})", before.result,
                                  before.frames, before.digest));
    exitCode = std::max(exitCode, ExitOf(after));
  }
  return exitCode;
}

// Feeds the recorded touches to a fresh run; no bot is made, and the bot's name in the file is not
// used.
int RunReplay(const std::filesystem::path& dataRoot, const std::filesystem::path& file,
              std::int64_t maxFrames) {
  const Replay replay = ReadReplay(file);
  SimRun run(dataRoot, replay.level, replay.seed, OffersOf(replay.acceptOffers));
  run.NoteStillBoards();
  // The frame limit can only shorten the replay: 1234 recorded frames with a limit of 1000 are
  // played with 1000 as the bound.
  const RunOutcome outcome = PlayTouches(run, replay.touches, std::min(replay.frames, maxFrames));
  const std::string digest = OutcomeDigest(run.Board(), outcome);
  const std::string result = ResultName(outcome.result);
  // An empty list, as from a version 1 file, counts as agreement. Otherwise the still boards must
  // match as well as the final state, so the same ending reached another way is still a
  // difference.
  const bool stillsAgree = replay.stills.empty() || !FirstParting(replay.stills, run.stills());
  if (stillsAgree && outcome.frames == replay.frames && result == replay.result &&
      digest == replay.digest) {
    fmt::print("replay of level {} seed {} matches: {} after {} frames, digest {}\n", replay.level,
               replay.seed, result, outcome.frames, digest);
    return 0;
  }
  fmt::print(stderr,
             "sweetfall-sim: replay {} differs: recorded {} after {} frames, digest {}; played {} "
             "after {} frames, digest {}\n",
             file.string(), replay.result, replay.frames, replay.digest, result, outcome.frames,
             digest);
  // Mentioned because the limit itself may be why the two differ.
  if (replay.frames > maxFrames) {
    fmt::print(stderr, "sweetfall-sim: stopped at --max-frames {}\n", maxFrames);
  }
  if (!replay.stills.empty()) {
    // May find nothing, when the still boards agree and only the final state differs.
    if (const std::optional<Parting> parting = FirstParting(replay.stills, run.stills())) {
      fmt::print(stderr, "{}", DescribeParting(*parting));
    }
  }
  return kExitMismatch;
}

}  // namespace sweetfall::sim
