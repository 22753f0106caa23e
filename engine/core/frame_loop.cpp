/*
 * Runs the scene's frames one at a time, each through the same sequence of steps.
 */
#include "engine/core/frame_loop.h"

namespace sf {

void FrameLoop::Step() {
  const Ticks before = scheduler_.Now();
  scheduler_.AdvanceFrame();
  // Measured from the clock, since 1/60 s is not a whole number of ticks.
  const Ticks delta = scheduler_.Now() - before;
  if (input_) input_();
  per_frame_.Run();
  scheduler_.RunDue();
  advance_.Run(delta);
  if (draw_) draw_();
  scheduler_.RunEndOfFrame();
  end_frame_.Run();
}

void FrameLoop::StepFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) Step();
}

bool FrameLoop::StepUntil(const std::function<bool()>& done, std::int64_t max_frames) {
  for (std::int64_t i = 0; i < max_frames; ++i) {
    if (done()) return true;
    Step();
  }
  // Covers the last frame run, or the only check when max_frames is 0.
  return done();
}

}  // namespace sf
