// The goal icons: when a goal piece is reserved and when it is counted.

#include "game/play/fly_generation.h"

#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "game/level/level_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

// Starts a flight in the next frame, the way the board's removals start them.
sf::Task FlyInNextFrame(sf::Scheduler& scheduler, FlyGeneration& flights, sf::Vec3 from) {
  co_await scheduler.NextFrame();
  flights.NewFlyObj(LevelsType::_2, from, "");
}

class FlyGenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartAttempt();
    ASSERT_TRUE(play.Open());
  }
  int GoalValue() { return play.ui().currentTarget().value; }
  sf::Vec3 Target() { return play.scene().root().Find("GameUI/Target")->worldPosition(); }
  // Frames from now until the goal count goes down by one; -1 when it does not within `limit`.
  int FramesUntilCounted(int limit = 300) {
    const int start = GoalValue();
    for (int frame = 1; frame <= limit; ++frame) {
      play.Step();
      if (GoalValue() != start) return frame;
    }
    return -1;
  }

  LevelPlay play{SwapLevel()};  // goal type 2, ten to collect
};

TEST_F(FlyGenerationTest, AnIconIsCountedOnePointOneSecondsPlusItsFlightAfterItStarts) {
  struct Case {
    float distance;
    int frames;
  };
  // 1.1 s of scaling, plus 0.035 s per world unit of flight.
  for (const Case c : {Case{0.0f, 66}, Case{10.0f, 66 + 21}}) {
    SCOPED_TRACE(c.distance);
    const int reserved = play.ui().currentCountLs;
    play.scene().scheduler().Start(FlyInNextFrame(play.scene().scheduler(), play.flights(),
                                                  Target() + sf::Vec3{c.distance, 0.0f, 0.0f}));
    play.Step();
    EXPECT_EQ(play.ui().currentCountLs, reserved - 1);
    EXPECT_EQ(play.flights().flyingCount(), 1u);
    // Counted c.frames frames after the frame the flight started in.
    EXPECT_EQ(FramesUntilCounted(), c.frames);
    EXPECT_EQ(play.flights().flyingCount(), 0u);
  }
}

TEST_F(FlyGenerationTest, AnIconOfAnotherGoalTypeIsNeverMade) {
  const int reserved = play.ui().currentCountLs;
  play.flights().NewFlyObj(LevelsType::_7, Target(), "");
  EXPECT_EQ(play.flights().flyingCount(), 0u);
  EXPECT_EQ(play.ui().currentCountLs, reserved);
  EXPECT_EQ(FramesUntilCounted(120), -1);
}

TEST_F(FlyGenerationTest, AnIconShowsTheGivenPictureOrElseTheGoalsOwn) {
  play.flights().NewFlyObj(LevelsType::_2, Target(), "collect_3");
  play.flights().SendIcon(LevelsType::_2, Target(), "");
  const sf::Node& icons = *play.scene().root().FindChild("FlyIcons");
  ASSERT_EQ(icons.childCount(), 2u);
  EXPECT_EQ(icons.child(0).FindChild("Img")->sprite()->key, "collect_3");
  EXPECT_EQ(icons.child(1).FindChild("Img")->sprite()->key, "goal_2");
}

TEST_F(FlyGenerationTest, WaitStartsTheIconHalfASecondLater) {
  play.scene().scheduler().Start(play.flights().Wait(LevelsType::_2, Target()));
  EXPECT_EQ(play.flights().flyingCount(), 0u);
  EXPECT_EQ(FramesUntilCounted(), 30 + 66);
}

TEST_F(FlyGenerationTest, AGoalCountedWithoutAnIconIsCountedAtOnce) {
  const int value = GoalValue();
  play.flights().AdvanceWithoutIcon();
  EXPECT_EQ(GoalValue(), value - 1);
  EXPECT_EQ(play.flights().flyingCount(), 0u);
}

}  // namespace
}  // namespace sweetfall::testing
