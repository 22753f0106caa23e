// sweetfall-sim record and replay: a bot's run kept as its touches, and played back to check
// that it comes out the same.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "app/sim/bot_random.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/replay.h"
#include "app/sim/sim_run.h"

namespace sweetfall::sim {

int RunRecord(const RecordOptions& options) {
  const std::unique_ptr<Bot> bot = MakeBot(options.bot);
  if (!bot) throw std::invalid_argument("unknown bot \"" + options.bot + "\"");
  const Offers offers = options.acceptOffers ? Offers::Accept : Offers::Decline;
  SimRun run(options.dataRoot, options.level, options.seed, offers);
  sf::Random random = BotRandom(options.seed);
  const RunOutcome outcome = PlayBot(run, *bot, random, options.maxFrames);
  const Replay replay{options.level,
                      options.seed,
                      options.bot,
                      outcome.frames,
                      ResultName(outcome.result),
                      OutcomeDigest(run.Board(), outcome),
                      run.touches(),
                      options.acceptOffers};
  WriteReplay(options.out, replay);
  fmt::print("recorded level {} seed {}: {} after {} frames, {} touches, digest {}\n",
             options.level, options.seed, replay.result, replay.frames, replay.touches.size(),
             replay.digest);
  return outcome.result == RunResult::Unsettled ? kExitMismatch : 0;
}

int RunReplay(const std::filesystem::path& dataRoot, const std::filesystem::path& file,
              std::int64_t maxFrames) {
  const Replay replay = ReadReplay(file);
  SimRun run(dataRoot, replay.level, replay.seed,
             replay.acceptOffers ? Offers::Accept : Offers::Decline);
  const RunOutcome outcome = PlayTouches(run, replay.touches, std::min(replay.frames, maxFrames));
  const std::string digest = OutcomeDigest(run.Board(), outcome);
  const std::string result = ResultName(outcome.result);
  if (outcome.frames == replay.frames && result == replay.result && digest == replay.digest) {
    fmt::print("replay of level {} seed {} matches: {} after {} frames, digest {}\n",
               replay.level, replay.seed, result, outcome.frames, digest);
    return 0;
  }
  fmt::print(stderr,
             "sweetfall-sim: replay {} differs: recorded {} after {} frames, digest {}; played {} "
             "after {} frames, digest {}\n",
             file.string(), replay.result, replay.frames, replay.digest, result, outcome.frames,
             digest);
  if (replay.frames > maxFrames) {
    fmt::print(stderr, "sweetfall-sim: stopped at --max-frames {}\n", maxFrames);
  }
  return kExitMismatch;
}

}  // namespace sweetfall::sim
