#pragma once
// A touch and the frame (counted from the scene start) it was delivered on: what a recorded run
// keeps of its input.

#include <cstdint>

#include "engine/input/touch_event.h"

namespace sweetfall::sim {

struct TimedTouch {
  std::int64_t frame = 0;
  sf::TouchEvent touch;
  friend bool operator==(const TimedTouch&, const TimedTouch&) = default;
};

}  // namespace sweetfall::sim
