#include "game/scene/play_flags.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scheduler.h"
#include "engine/core/task.h"

namespace sweetfall::testing {
namespace {

// A task that holds a flag and a count over two frames.
sf::Task HoldOverTwoFrames(sf::Scheduler& scheduler, PlayFlags& flags) {
  const BusyFlag shuffling(flags.shufflePlayIng);
  const BusyCount firstBlast(flags.skillPlayTwoBombIng);
  co_await scheduler.NextFrame();
  co_await scheduler.NextFrame();
}

void RunFrame(sf::Scheduler& scheduler) {
  scheduler.AdvanceFrame();
  scheduler.RunDue();
}

enum class Ending { RunsToItsEnd, IsStopped, DiesWithItsScheduler };

class BusyGuardTest : public ::testing::TestWithParam<Ending> {};

TEST_P(BusyGuardTest, ATaskLetsGoOfItsFlagsHoweverItEnds) {
  PlayFlags flags;
  auto scheduler = std::make_unique<sf::Scheduler>();
  sf::TaskHandle task = scheduler->Start(HoldOverTwoFrames(*scheduler, flags));
  sf::TaskHandle second = scheduler->Start(HoldOverTwoFrames(*scheduler, flags));
  EXPECT_TRUE(flags.shufflePlayIng);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 2);

  switch (GetParam()) {
    case Ending::RunsToItsEnd:
      RunFrame(*scheduler);
      RunFrame(*scheduler);
      break;
    case Ending::IsStopped:
      task.Stop();
      EXPECT_EQ(flags.skillPlayTwoBombIng, 1) << "the other holder still counts";
      second.Stop();
      break;
    case Ending::DiesWithItsScheduler: scheduler.reset(); break;
  }
  EXPECT_FALSE(flags.shufflePlayIng);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, BusyGuardTest,
                         ::testing::Values(Ending::RunsToItsEnd, Ending::IsStopped,
                                           Ending::DiesWithItsScheduler));

TEST(BusyFlagTest, AKeptFlagStaysSetAfterItsGuard) {
  bool shuffling = false;
  {
    BusyFlag guard(shuffling);
    guard.Keep();
  }
  EXPECT_TRUE(shuffling);
}

}  // namespace
}  // namespace sweetfall::testing
