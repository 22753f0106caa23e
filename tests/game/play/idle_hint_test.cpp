#include "game/play/idle_button_hint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

namespace sweetfall {
namespace {

// A button with the hint on a bare frame loop whose tweens advance each frame.
class IdleHintTest : public ::testing::Test {
 protected:
  IdleHintTest() {
    frames.AddAdvance([this](sf::Ticks delta) { tweens.Advance(delta); });
    frames.AddEndFrame([this] { tweens.EndFrame(); });
  }

  void StepSeconds(double seconds) {
    frames.StepFrames(std::llround(seconds * sf::kStepsPerSecond));
  }
  float Opacity() const { return hint.canvasGroup()->opacity(); }

  sf::Scheduler scheduler;
  sf::FrameLoop frames{scheduler};
  sf::TweenRunner tweens;
  sf::Node button{"PlayButton"};
  HandBtClickGuide hint{scheduler, tweens, button, "hand"};
};

TEST_F(IdleHintTest, HandAppearsAfterFiveIdleSecondsAndPulsesOncePerSecond) {
  StepSeconds(4.9);
  EXPECT_FALSE(hint.o());
  EXPECT_EQ(Opacity(), 0.0f);

  StepSeconds(0.1);
  ASSERT_TRUE(hint.o());
  EXPECT_EQ(hint.f(), 0);
  EXPECT_TRUE(hint.hand()->active());

  // Full at the middle of each pulse, gone at its end, for several pulses in a row.
  for (int pulse = 0; pulse < 3; ++pulse) {
    StepSeconds(HandBtClickGuide::kFadeSeconds);
    EXPECT_NEAR(Opacity(), 1.0f, 1e-4) << "pulse " << pulse;
    StepSeconds(HandBtClickGuide::kFadeSeconds / 2);
    // The fade out eases in: after half its time less than a tenth of the way is gone.
    EXPECT_GT(Opacity(), 0.9f) << "pulse " << pulse;
    StepSeconds(HandBtClickGuide::kFadeSeconds / 2);
    EXPECT_NEAR(Opacity(), 0.0f, 1e-4) << "pulse " << pulse;
  }
}

TEST_F(IdleHintTest, PressHidesTheHintAtOnceAndItReturnsFiveSecondsLater) {
  StepSeconds(5.0 + 0.5);
  ASSERT_NEAR(Opacity(), 1.0f, 1e-4);

  hint.OnPress();
  EXPECT_FALSE(hint.o());
  EXPECT_EQ(Opacity(), 0.0f);
  StepSeconds(1.0);
  EXPECT_EQ(Opacity(), 0.0f) << "the stopped fade must not go on";

  StepSeconds(3.9);
  EXPECT_FALSE(hint.o());
  StepSeconds(0.1);
  EXPECT_TRUE(hint.o());
}

TEST_F(IdleHintTest, IdleTimeCountsOnlyWhileTheButtonIsActive) {
  StepSeconds(3.0);
  button.SetActive(false);
  StepSeconds(10.0);
  EXPECT_FALSE(hint.o());

  button.SetActive(true);
  StepSeconds(4.9);
  EXPECT_FALSE(hint.o()) << "becoming active starts the idle time from 0";
  StepSeconds(0.1);
  EXPECT_TRUE(hint.o());
}

}  // namespace
}  // namespace sweetfall
