#pragma once
// Drives a TweenRunner by hand in 1/60 s frames. Test code runs inside the current frame, like a
// task before the tweens' step; Step() finishes the frame (the runner advances by the frame's
// delta) and begins the next.

#include <cstdint>
#include <functional>

#include "engine/core/game_time.h"
#include "engine/tween/tween_runner.h"

namespace sf::testing_support {

class FrameClock {
 public:
  explicit FrameClock(TweenRunner& runner) : runner_(runner) {}

  std::int64_t frame() const { return frame_; }
  Ticks now() const { return TimeAtFrame(frame_); }

  void Step() {
    runner_.Advance(frame_ == 0 ? 0 : TimeAtFrame(frame_) - TimeAtFrame(frame_ - 1));
    runner_.EndFrame();
    ++frame_;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Steps until `done` holds and returns the frame whose step made it hold, or -1 after `limit`
  // frames.
  std::int64_t StepUntil(const std::function<bool()>& done, int limit = 10000) {
    for (int i = 0; i < limit; ++i) {
      const std::int64_t stepped = frame_;
      Step();
      if (done()) return stepped;
    }
    return -1;
  }

 private:
  TweenRunner& runner_;
  std::int64_t frame_ = 0;
};

}  // namespace sf::testing_support
