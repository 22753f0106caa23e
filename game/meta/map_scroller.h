#pragma once
// Scrolling that feels like a phone's: a drag moves the content with the finger, a fling keeps
// it going and slowing down, the mouse wheel steps it, and it stops at both ends. The position
// is the content's offset in content pixels from its bottom end (0) to its top end (range()).
//
// A touch only becomes a drag once it has moved more than kTapSlop from where it began, so a
// tap on a button never scrolls; Move() reports the moment it becomes one, so the caller can
// take the touch away from the button it began on.
//
// No nodes and no clock of its own: Step() is given each frame's seconds. Main thread only.

#include <cstdint>
#include <optional>

#include "engine/input/touch_event.h"

namespace sweetfall {

class MapScroller {
 public:
  // Content pixels a touch may wander before it scrolls.
  static constexpr float kTapSlop = 14.0f;
  // The share of a fling's speed left after one second.
  static constexpr double kDecelerationRate = 0.12;
  // A fling slower than this (pixels a second) stops.
  static constexpr double kStopSpeed = 12.0;
  // Content pixels one notch of the mouse wheel scrolls.
  static constexpr double kWheelStep = 180.0;

  void SetRange(double range);
  double range() const { return range_; }
  double offset() const { return offset_; }
  // 0 at the bottom end, 1 at the top end.
  double value() const { return range_ > 0.0 ? offset_ / range_ : 0.0; }
  // Puts the content at `value` (0..1) and stops any fling.
  void SetValue(double value);

  // A touch at height `y` (content pixels, y up) went down, moved or lifted. Move returns true
  // once, when the touch turns into a drag.
  void Press(std::int64_t touchId, float y);
  bool Move(std::int64_t touchId, float y);
  void Release(std::int64_t touchId);
  // One step of a touch at height `y`: Press, Move or Release by its phase. Returns true once,
  // on the step where the touch turns into a drag (the caller lets go of the button it began on).
  bool Follow(const sf::TouchEvent& touch, float y);
  // Wheel notches: positive scrolls up the map (toward higher levels).
  void Wheel(float notches);
  // Stops following the finger and any fling (scrolling switched off, a jump).
  void Stop();

  bool dragging() const { return dragging_; }
  bool moving() const { return dragging_ || speed_ != 0.0; }
  double speed() const { return speed_; }

  // One frame of `seconds`: tracks the drag's speed, or carries a fling on and slows it down.
  void Step(double seconds);

 private:
  void Put(double offset);

  double range_ = 0.0;
  double offset_ = 0.0;
  double speed_ = 0.0;  // pixels a second, up the content positive
  std::optional<std::int64_t> touch_;
  float pressY_ = 0.0f;
  float lastY_ = 0.0f;
  bool dragging_ = false;
  double offsetAtLastStep_ = 0.0;
};

}  // namespace sweetfall
