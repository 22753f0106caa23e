#pragma once
// The touches of a recorded run (a replay file of sweetfall-sim) delivered to the window on the
// frames they were recorded on, counted from the level scene's first frame, so the window plays
// the run again with its swaps and cascades drawn (the window's --replay: the frames of real
// play can be measured). Recorded positions are screen pixels of the simulator's 720 x 1280
// screen; they are carried through the scene's camera onto the window's pixels. It is done once
// the run's recorded frame count has passed.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/sim/timed_touch.h"
#include "engine/input/input.h"

namespace sweetfall::app {

class ReplayFinger {
 public:
  ReplayFinger(std::vector<sim::TimedTouch> touches, std::int64_t frames);

  // One frame of the level scene: adds the touches recorded for it to `input`, whose view is
  // the window's view of the scene.
  void Step(sf::Input& input);
  [[nodiscard]] bool finished() const { return frame_ >= frames_; }
  [[nodiscard]] std::size_t touchesPlayed() const { return next_; }

 private:
  std::vector<sim::TimedTouch> touches_;
  std::int64_t frames_;
  std::int64_t frame_ = 0;
  std::size_t next_ = 0;
};

}  // namespace sweetfall::app
