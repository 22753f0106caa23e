// The recorded touches of --replay: each on the frame it was recorded on, carried from the
// simulator's 720 x 1280 screen onto the window's pixels.

#include "app/window/replay_finger.h"

#include <gtest/gtest.h>

#include <vector>

namespace sweetfall::app {
namespace {

TEST(ReplayFingerTest, DeliversEachTouchOnItsFrameWhereTheWindowShowsItsPoint) {
  const sf::Camera2D camera{{0.0f, 0.0f}, 6.0f};
  // A window half the simulator's size, with a bar of 10 pixels on its left.
  const sf::View window(camera, sf::ScreenFit{{720.0f, 1280.0f}, 0.5f, {10.0f, 0.0f}});
  const std::vector<sim::TimedTouch> recorded = {
      {0, {sf::TouchPhase::Began, {100.0f, 200.0f}}},
      {2, {sf::TouchPhase::Moved, {140.0f, 200.0f}}},
      {2, {sf::TouchPhase::Ended, {180.0f, 200.0f}}},
  };
  ReplayFinger finger(recorded, 4);

  std::vector<std::vector<sf::TouchEvent>> frames;
  while (!finger.finished()) {
    sf::Input input(window);
    finger.Step(input);
    frames.push_back(input.touches());
  }

  using sf::TouchPhase;
  const std::vector<std::vector<sf::TouchEvent>> expected = {
      {{TouchPhase::Began, {60.0f, 100.0f}}},
      {},
      {{TouchPhase::Moved, {80.0f, 100.0f}}, {TouchPhase::Ended, {100.0f, 100.0f}}},
      {},
  };
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(finger.touchesPlayed(), 3u);
}

}  // namespace
}  // namespace sweetfall::app
