/*
 * Builds the run's services in the order app.h declares them, then steps the run's tasks and
 * interface once per frame.
 */
#include "game/shell/app.h"

namespace sweetfall {

App::App(const std::filesystem::path& dataRoot, Platform platform, std::uint64_t seed)
    : platform_(platform),
      data_(dataRoot),
      files_(platform.files != nullptr ? *platform.files : data_),
      tables_(files_, platform.log, platform.sharedTables),
      resources_(dataRoot),
      user_(platform.prefs, platform.clock, platform.log,
            [this](std::string_view name, std::string_view value) { bridge_.clog(name, value); }),
      random_(seed),
      audio_(
          platform.audio, platform.prefs, tables_, runScheduler_,
          [&clock = platform.clock] { return clock.NowLocal().SecondsSinceYear1(); }, platform.log),
      bridge_(platform.host, {platform.prefs, user_, tables_, random_, platform.log}),
      pay_(bridge_, tables_, user_, random_, platform.log),
      ui_(*this),
      transition_(*this) {
  // Called in the body, when all members exist: the callback given to user_ uses bridge_, which is
  // constructed after it.
  user_.Init(random_);
}

void App::StepRunFrame() {
  ui_.BeginFrame();
  // The tweens advance by exactly the ticks the scheduler moved, after its due tasks have run.
  const sf::Ticks before = runScheduler_.Now();
  runScheduler_.AdvanceFrame();
  runScheduler_.RunDue();
  ui_.AdvanceTweens(runScheduler_.Now() - before);
  runScheduler_.RunEndOfFrame();
  ui_.EndFrame();
}

}  // namespace sweetfall
