/*
 * Keeps one clamped offset and one speed, which drags, flings, the wheel and jumps all change.
 * Press, Move and Release follow a single touch, while Step() measures the drag's speed and, after
 * the release, spends it as a fling. Each write to the offset goes through Put(), so it stays
 * between 0 and the range.
 */
#include "game/meta/map_scroller.h"

#include <algorithm>
#include <cmath>

namespace sweetfall {
namespace {

// How much of the newest frame's speed the tracked drag speed takes: smooths out uneven motion
// events while still following a finger that slows down before it lifts.
constexpr double kSpeedTracking = 0.6;

}  // namespace

void MapScroller::SetRange(double range) {
  // A negative range, from content shorter than its view, counts as 0; the offset is then clamped
  // again in case the range shrank.
  range_ = std::max(range, 0.0);
  Put(offset_);
}

void MapScroller::SetValue(double value) {
  Stop();
  Put(std::clamp(value, 0.0, 1.0) * range_);
  offsetAtLastStep_ = offset_;
}

void MapScroller::Press(std::int64_t touchId, float y) {
  // A second finger is ignored until the first lifts; an accepted press also halts a running
  // fling.
  if (touch_) return;
  touch_ = touchId;
  pressY_ = lastY_ = y;
  dragging_ = false;
  speed_ = 0.0;
  offsetAtLastStep_ = offset_;
}

bool MapScroller::Move(std::int64_t touchId, float y) {
  if (touch_ != touchId) return false;
  bool began = false;
  if (!dragging_ && std::abs(y - pressY_) > kTapSlop) {
    dragging_ = began = true;
    // Restarting from here keeps the content from jumping by the slop: pressed at 100 and moved to
    // 120, the drag begins without scrolling, and a move on to 130 lowers the offset by 10.
    lastY_ = y;
  }
  if (dragging_) {
    // Content follows the finger: moving it up brings lower levels into view.
    Put(offset_ - static_cast<double>(y - lastY_));
    lastY_ = y;
  }
  return began;
}

void MapScroller::Release(std::int64_t touchId) {
  if (touch_ != touchId) return;
  touch_.reset();
  // Only a drag leaves a speed for Step() to carry on.
  if (!dragging_) speed_ = 0.0;
  dragging_ = false;
}

bool MapScroller::Follow(const sf::TouchEvent& touch, float y) {
  switch (touch.phase) {
    case sf::TouchPhase::Began:
      Press(touch.id, y);
      return false;
    case sf::TouchPhase::Moved:
      return Move(touch.id, y);
    case sf::TouchPhase::Ended:
      Release(touch.id);
      return false;
  }
  return false;
}

void MapScroller::Wheel(float notches) {
  speed_ = 0.0;
  Put(offset_ + static_cast<double>(notches) * kWheelStep);
  // Without this, the next Step() during a drag would count the wheel's jump as finger speed.
  offsetAtLastStep_ = offset_;
}

void MapScroller::Stop() {
  touch_.reset();
  dragging_ = false;
  speed_ = 0.0;
}

void MapScroller::Step(double seconds) {
  if (seconds <= 0.0) return;
  if (dragging_) {
    // Moving 10 pixels in 0.02 s is 500 a second: from rest the tracked speed becomes 300, then
    // 420 after another such frame.
    const double frameSpeed = (offset_ - offsetAtLastStep_) / seconds;
    speed_ = kSpeedTracking * frameSpeed + (1.0 - kSpeedTracking) * speed_;
  } else if (!touch_ && speed_ != 0.0) {
    // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: 1000
    // falls to 120 after one second, however many steps that takes.
    speed_ *= std::pow(kDecelerationRate, seconds);
    if (std::abs(speed_) < kStopSpeed) speed_ = 0.0;
    Put(offset_ + speed_ * seconds);
    if (offset_ <= 0.0 || offset_ >= range_) speed_ = 0.0;
  }
  offsetAtLastStep_ = offset_;
}

void MapScroller::Put(double offset) { offset_ = std::clamp(offset, 0.0, range_); }

}  // namespace sweetfall
