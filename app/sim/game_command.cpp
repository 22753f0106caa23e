/*
 * Builds one headless game and prints its description before the first step and after each one;
 * the steps share that game, so each builds on the last.
 */
#include <fmt/core.h>

#include "app/sim/commands.h"
#include "app/sim/headless_game.h"

namespace sweetfall::sim {

int RunGame(const GameOptions& options) {
  HeadlessGame game(
      {options.dataRoot, options.profile, options.clock, options.seed, options.map, options.inmap});
  fmt::print("start -> {}\n", game.Describe(options.show));
  for (const std::string& step : SplitSteps(options.steps)) {
    game.Run(step);
    fmt::print("{} -> {}\n", step, game.Describe(options.show));
  }
  return 0;
}

}  // namespace sweetfall::sim
