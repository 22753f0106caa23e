// Taps on the buttons of a node tree: the action runs when the touch that began on a button
// lifts over it, the button drawn on top takes the touch, and pictures inside a button belong to
// it.

#include "engine/input/button_set.h"

#include <gtest/gtest.h>

namespace sf {
namespace {

TouchEvent At(TouchPhase phase, std::int64_t id = kMouseTouchId) { return {phase, {}, id}; }

// Two overlapping buttons, with Over created later and so drawn on top. Under spans x from -50 to
// 50 and Over from 0 to 40, so x = 25 lies on both and x = -30 only on Under. Each action bumps
// its own counter, which shows who took the tap.
class ButtonSetTest : public ::testing::Test {
 protected:
  ButtonSetTest() {
    under_ = &root_.CreateChild("Under");
    under_->SetSize({100.0f, 100.0f});
    over_ = &root_.CreateChild("Over");
    over_->SetSize({40.0f, 40.0f});
    over_->SetPosition({20.0f, 0.0f, 0.0f});
    buttons_.Add(*under_, [this] { ++underTaps_; });
    buttons_.Add(*over_, [this] { ++overTaps_; });
  }

  bool Step(TouchPhase phase, Vec2 world, std::int64_t id = kMouseTouchId) {
    return buttons_.Touch(root_, At(phase, id), world);
  }

  Node root_{"Root"};
  Node* under_;
  Node* over_;
  ButtonSet buttons_;
  int underTaps_ = 0;
  int overTaps_ = 0;
};

TEST_F(ButtonSetTest, TapRunsTheTopmostButtonUnderTheTouch) {
  EXPECT_TRUE(Step(TouchPhase::Began, {25.0f, 0.0f}));
  EXPECT_TRUE(Step(TouchPhase::Ended, {30.0f, 5.0f}));
  EXPECT_EQ(overTaps_, 1);
  EXPECT_EQ(underTaps_, 0);

  Step(TouchPhase::Began, {-30.0f, 0.0f});
  Step(TouchPhase::Ended, {-30.0f, 0.0f});
  EXPECT_EQ(underTaps_, 1);
}

TEST_F(ButtonSetTest, TouchLiftedElsewhereOrMissingEveryButtonDoesNothing) {
  EXPECT_TRUE(Step(TouchPhase::Began, {25.0f, 0.0f}));
  // Still true over Under, because the button where the touch began keeps hold of it until the
  // lift.
  EXPECT_TRUE(Step(TouchPhase::Moved, {-30.0f, 0.0f}));
  EXPECT_TRUE(Step(TouchPhase::Ended, {-30.0f, 0.0f}));  // held, but lifted over another button
  EXPECT_FALSE(Step(TouchPhase::Began, {300.0f, 0.0f}));
  EXPECT_FALSE(Step(TouchPhase::Ended, {25.0f, 0.0f}));  // began outside every button
  EXPECT_EQ(overTaps_ + underTaps_, 0);
}

TEST_F(ButtonSetTest, ChildPicturesBelongToTheirButtonAndInactiveButtonsTakeNothing) {
  // The label sits at Over's centre, so a touch at (20, 0) hits the label first and has to be
  // traced up to the button that contains it.
  Node& label = over_->CreateChild("Label");
  label.SetSize({10.0f, 10.0f});
  Step(TouchPhase::Began, {20.0f, 0.0f});
  Step(TouchPhase::Ended, {20.0f, 0.0f});
  EXPECT_EQ(overTaps_, 1);

  over_->SetActive(false);
  Step(TouchPhase::Began, {20.0f, 0.0f});
  Step(TouchPhase::Ended, {20.0f, 0.0f});
  EXPECT_EQ(overTaps_, 1);
  EXPECT_EQ(underTaps_, 1);
}

TEST_F(ButtonSetTest, AnActionMayDestroyItsOwnButton) {
  // Adding Over again replaces the fixture's action: if both ran, one tap would count twice. The
  // counter is bumped after Destroy, so the action and its captured pointer must outlive the node.
  buttons_.Add(*over_, [this] {
    over_->Destroy();
    ++overTaps_;
  });
  Step(TouchPhase::Began, {25.0f, 0.0f});
  Step(TouchPhase::Ended, {25.0f, 0.0f});
  EXPECT_EQ(overTaps_, 1);
  Step(TouchPhase::Began, {25.0f, 0.0f});
  Step(TouchPhase::Ended, {25.0f, 0.0f});
  EXPECT_EQ(underTaps_, 1);
}

TEST_F(ButtonSetTest, OnlyTheTouchThatBeganOnAButtonLiftsIt) {
  Step(TouchPhase::Began, {25.0f, 0.0f}, 7);
  // A lift with another id is not taken and leaves the press of touch 7 open, so its own lift
  // below still counts.
  EXPECT_FALSE(Step(TouchPhase::Ended, {25.0f, 0.0f}, 8));
  EXPECT_EQ(overTaps_, 0);
  EXPECT_TRUE(Step(TouchPhase::Ended, {25.0f, 0.0f}, 7));
  EXPECT_EQ(overTaps_, 1);
}

}  // namespace
}  // namespace sf
