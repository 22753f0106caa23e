// Scrolling like a phone: a tap is not a drag, the content follows the finger, a fling goes on
// and slows down, the wheel steps, and the ends hold.

#include "game/meta/map_scroller.h"

#include <gtest/gtest.h>

namespace sweetfall::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A finger moving from `from` by `step` per frame for `frames` frames.
void Drag(MapScroller& scroller, float from, float step, int frames) {
  scroller.Press(1, from);
  for (int i = 1; i <= frames; ++i) {
    scroller.Move(1, from + step * static_cast<float>(i));
    scroller.Step(kFrame);
  }
}

TEST(MapScrollerTest, ATouchThatStaysWithinTheSlopIsATap) {
  MapScroller scroller;
  scroller.SetRange(10000.0);
  scroller.SetValue(0.5);
  scroller.Press(1, 100.0f);
  EXPECT_FALSE(scroller.Move(1, 100.0f + MapScroller::kTapSlop));
  scroller.Release(1);
  scroller.Step(kFrame);
  EXPECT_EQ(scroller.offset(), 5000.0);
  EXPECT_FALSE(scroller.moving());
}

TEST(MapScrollerTest, TheContentFollowsTheFingerAndAFlingGoesOnSlowingDown) {
  MapScroller scroller;
  scroller.SetRange(100000.0);
  scroller.SetValue(0.5);
  // The finger moves down the screen (y falls): the content goes down, higher levels come in.
  scroller.Press(1, 0.0f);
  EXPECT_TRUE(scroller.Move(1, -20.0f)) << "the moment it turns into a drag";
  EXPECT_FALSE(scroller.Move(1, -40.0f));
  EXPECT_EQ(scroller.offset(), 50020.0);
  scroller.Release(1);

  Drag(scroller, 0.0f, -30.0f, 10);
  const double released = scroller.offset();
  scroller.Release(1);
  double last = released;
  double lastStep = 0.0;
  int frames = 0;
  for (; scroller.moving() && frames < 600; ++frames) {
    scroller.Step(kFrame);
    const double step = scroller.offset() - last;
    EXPECT_GE(step, 0.0);
    if (frames > 0) {
      EXPECT_LE(step, lastStep + 1e-9) << "it only slows down";
    }
    lastStep = step;
    last = scroller.offset();
  }
  EXPECT_GT(last - released, 300.0) << "the fling carried on";
  EXPECT_LT(frames, 600) << "and came to rest";
}

TEST(MapScrollerTest, AFingerThatStopsBeforeLiftingDoesNotFling) {
  MapScroller scroller;
  scroller.SetRange(100000.0);
  Drag(scroller, 0.0f, -30.0f, 10);
  for (int i = 0; i < 10; ++i) scroller.Step(kFrame);  // held still
  scroller.Release(1);
  const double at = scroller.offset();
  for (int i = 0; i < 60; ++i) scroller.Step(kFrame);
  EXPECT_NEAR(scroller.offset(), at, 5.0);
}

TEST(MapScrollerTest, TheWheelStepsAndTheEndsHold) {
  MapScroller scroller;
  scroller.SetRange(1000.0);
  scroller.Wheel(2.0f);
  EXPECT_EQ(scroller.offset(), 2 * MapScroller::kWheelStep);
  scroller.Wheel(-10.0f);
  EXPECT_EQ(scroller.offset(), 0.0);
  Drag(scroller, 0.0f, -200.0f, 10);
  EXPECT_EQ(scroller.offset(), 1000.0);
  scroller.Release(1);
  scroller.Step(kFrame);
  EXPECT_FALSE(scroller.moving()) << "a fling stops at the end";
}

}  // namespace
}  // namespace sweetfall::testing
