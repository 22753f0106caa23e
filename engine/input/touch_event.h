#pragma once
// One step of a touch: a finger (or the left mouse button) going down, moving while down, or
// lifting. Positions are screen pixels: window pixels from the top left, y down.

#include <cstdint>

#include "engine/scene/vec.h"

namespace sf {

enum class TouchPhase { Began, Moved, Ended };

// The id of the touch made with the mouse; finger touches carry SDL's finger id.
inline constexpr std::int64_t kMouseTouchId = -1;

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  std::int64_t id = kMouseTouchId;

  friend bool operator==(const TouchEvent&, const TouchEvent&) = default;
};

}  // namespace sf
