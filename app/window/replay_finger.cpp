/*
 * Walks once through the recorded touches with a cursor, mapping each position from the recorded
 * screen to world coordinates and on to the window's pixels.
 */
#include "app/window/replay_finger.h"

#include <utility>

namespace sweetfall::app {

ReplayFinger::ReplayFinger(std::vector<sim::TimedTouch> touches, std::int64_t frames)
    : touches_(std::move(touches)), frames_(frames) {}

void ReplayFinger::Step(sf::Input& input) {
  const sf::View& window = input.view();
  const sf::View recorded(window.camera(), sf::ScreenFit{});
  // Relies on touches sorted by frame: one with a later frame holds back everything behind it.
  for (; next_ < touches_.size() && touches_[next_].frame <= frame_; ++next_) {
    sf::TouchEvent touch = touches_[next_].touch;
    touch.position = window.WorldToScreen(recorded.ScreenToWorld(touch.position));
    input.AddTouch(touch);
  }
  ++frame_;
}

}  // namespace sweetfall::app
