#pragma once
// Turns real time into fixed steps of 1/60 s for the window's main loop. Each tick the loop
// tells the pacer how much real time has passed and runs the steps it answers. The remainder is
// kept exactly (in sixtieths of a tick), so over time the steps match real time without drift.
// After a stall (a slow frame, the window being dragged, a debugger) at most `maxStepsPerTick`
// steps are run and the rest of the backlog is dropped: the game slows down for a moment
// instead of racing through seconds of play in one burst.

#include <cstdint>

#include "engine/core/game_time.h"

namespace sf {

class FramePacer {
 public:
  // Throws std::invalid_argument when `maxStepsPerTick` is not positive.
  explicit FramePacer(int maxStepsPerTick = 5);

  // Adds `elapsed` ticks of real time (negative counts as 0) and returns how many steps are due.
  int Advance(Ticks elapsed);
  // Real time until the next step is due.
  Ticks untilNextStep() const;

 private:
  // One step is kTicksPerSecond units of this; one tick of real time is kStepsPerSecond units.
  std::int64_t pending_ = 0;
  int maxSteps_;
};

}  // namespace sf
