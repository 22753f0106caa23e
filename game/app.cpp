/*
 * Wires the game's services together over one platform and one data root, and moves the run
 * scheduler forward a frame at a time.
 */
#include "game/app.h"

namespace sweetfall {

App::App(const std::filesystem::path& dataRoot, Platform platform, std::uint64_t seed)
    : platform_(platform),
      data_(dataRoot),
      tables_(data_, platform.log),
      resources_(dataRoot),
      user_(platform.prefs, platform.clock, platform.log,
            [this](std::string_view name, std::string_view value) { bridge_.clog(name, value); }),
      random_(seed),
      audio_(platform.audio, platform.prefs, tables_, runScheduler_,
             [&clock = platform.clock] { return clock.NowLocal().SecondsSinceYear1(); },
             platform.log),
      bridge_(platform.host, {platform.prefs, user_, tables_, random_, platform.log}),
      pay_(bridge_, tables_, user_, random_, platform.log) {
  // Init waits for the constructor body because the callback given to user_ reaches bridge_
  // through this, and here every member is constructed.
  user_.Init(random_);
}

void App::StepRunFrame() {
  runScheduler_.AdvanceFrame();
  runScheduler_.RunDue();
  runScheduler_.RunEndOfFrame();
}

}  // namespace sweetfall
