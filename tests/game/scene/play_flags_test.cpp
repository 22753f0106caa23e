#include "game/scene/play_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/core/task.h"

namespace sweetfall::testing {
namespace {

// A task that holds every kind of guard over two frames: a flag, a count, a flag handed over by
// the code that started it (as a move's wait is) and a special's share of skillPlayIng.
sf::Task HoldOverTwoFrames(sf::Scheduler& scheduler, PlayFlags& flags,
                           [[maybe_unused]] BusyFlag resolving) {
  const BusyFlag shuffling(flags.shufflePlayIng);
  const BusyCount firstBlast(flags.skillPlayTwoBombIng);
  flags.MarkSkillPlaying();
  SkillPlayTask play(flags);
  co_await scheduler.NextFrame();
  co_await scheduler.NextFrame();
  play.End();
}

// Holds `resolving` for a frame, then hands it and its special's share on to a fresh task that
// holds them for another frame: the relay of a move's still-board waits and of the colour-bomb
// queue.
sf::Task HoldForAFrame(sf::Scheduler& scheduler, PlayFlags& flags,
                       [[maybe_unused]] BusyFlag resolving) {
  SkillPlayTask play(flags);
  co_await scheduler.NextFrame();
  play.End();
}

sf::Task HandOverAfterAFrame(sf::Scheduler& scheduler, PlayFlags& flags, BusyFlag resolving,
                             sf::TaskHandle* next) {
  flags.MarkSkillPlaying();
  SkillPlayTask play(flags);
  co_await scheduler.NextFrame();
  play.HandOver();
  *next = scheduler.Start(HoldForAFrame(scheduler, flags, std::move(resolving)));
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
  sf::TaskHandle task =
      scheduler->Start(HoldOverTwoFrames(*scheduler, flags, BusyFlag(flags.wait)));
  sf::TaskHandle second =
      scheduler->Start(HoldOverTwoFrames(*scheduler, flags, BusyFlag(flags.wait)));
  EXPECT_TRUE(flags.wait);
  EXPECT_TRUE(flags.shufflePlayIng);
  EXPECT_TRUE(flags.skillPlayIng);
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
    case Ending::DiesWithItsScheduler:
      scheduler.reset();
      break;
  }
  EXPECT_FALSE(flags.wait);
  EXPECT_FALSE(flags.shufflePlayIng);
  EXPECT_FALSE(flags.skillPlayIng);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, BusyGuardTest,
                         ::testing::Values(Ending::RunsToItsEnd, Ending::IsStopped,
                                           Ending::DiesWithItsScheduler));

class HandOverTest : public ::testing::TestWithParam<Ending> {};

TEST_P(HandOverTest, AHandedOverFlagStaysSetUntilTheTaskItWentToEnds) {
  PlayFlags flags;
  auto scheduler = std::make_unique<sf::Scheduler>();
  sf::TaskHandle next;
  scheduler->Start(HandOverAfterAFrame(*scheduler, flags, BusyFlag(flags.wait), &next));
  RunFrame(*scheduler);
  ASSERT_TRUE(next.IsRunning());
  EXPECT_TRUE(flags.wait) << "the first task handed the flag over, it did not let go";
  EXPECT_TRUE(flags.skillPlayIng);

  switch (GetParam()) {
    case Ending::RunsToItsEnd:
      RunFrame(*scheduler);
      break;
    case Ending::IsStopped:
      next.Stop();
      break;
    case Ending::DiesWithItsScheduler:
      scheduler.reset();
      break;
  }
  EXPECT_FALSE(flags.wait);
  EXPECT_FALSE(flags.skillPlayIng);
}

INSTANTIATE_TEST_SUITE_P(Endings, HandOverTest,
                         ::testing::Values(Ending::RunsToItsEnd, Ending::IsStopped,
                                           Ending::DiesWithItsScheduler));

// skillPlayIng is cleared by the first special task to end, and a guard that has let go no
// longer owns its flag: a special fired later keeps it set.
TEST(SkillPlayTaskTest, TheFirstTaskToEndClearsTheFlagAndOnlyOnce) {
  PlayFlags flags;
  flags.MarkSkillPlaying();
  SkillPlayTask first(flags);
  {
    SkillPlayTask second(flags);
    first.End();
    EXPECT_FALSE(flags.skillPlayIng) << "the other task still runs, but the first end decides";
  }
  flags.MarkSkillPlaying();
  first.End();
  EXPECT_TRUE(flags.skillPlayIng);
}

TEST(BusyFlagTest, AReleasedGuardNoLongerOwnsItsFlag) {
  bool resolving = false;
  {
    BusyFlag guard(resolving);
    guard.Release();
    EXPECT_FALSE(resolving);
    resolving = true;  // the next move's wait
  }
  EXPECT_TRUE(resolving);
}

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
