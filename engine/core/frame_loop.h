#pragma once
// Drives one scene through fixed steps of 1/60 s. One Step() is one frame, in this order:
//   1. game time += one step (Scheduler::AdvanceFrame);
//   2. the input step, then every per-frame entry;
//   3. tasks whose wait has ended (Scheduler::RunDue);
//   4. every advance hook (tweens, animations), given the frame's length in ticks;
//   5. the draw step, if there is one;
//   6. tasks waiting for the end of the frame (Scheduler::RunEndOfFrame), then every end-frame
//      hook (tweens and animations take in what those tasks started, so it moves next frame).
// Entries and hooks run in the order they were added and may be added or removed while a frame
// runs (see CallbackList). An exception from any of them ends the frame there and propagates out
// of Step. The loop does not own the scheduler, which must outlive it; the scene owns both.

#include <cstdint>
#include <functional>

#include "engine/core/callback_list.h"
#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"

namespace sf {

class FrameLoop {
 public:
  explicit FrameLoop(Scheduler& scheduler) : scheduler_(scheduler) {}
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  Scheduler& scheduler() { return scheduler_; }

  // At most one of each; an empty function clears it. Set them between frames, not from a step.
  void SetInputStep(std::function<void()> input) { input_ = std::move(input); }
  void SetDrawStep(std::function<void()> draw) { draw_ = std::move(draw); }

  CallbackId AddPerFrame(std::function<void()> entry) { return per_frame_.Add(std::move(entry)); }
  void RemovePerFrame(CallbackId id) { per_frame_.Remove(id); }
  CallbackId AddAdvance(std::function<void(Ticks)> hook) { return advance_.Add(std::move(hook)); }
  void RemoveAdvance(CallbackId id) { advance_.Remove(id); }
  CallbackId AddEndFrame(std::function<void()> hook) { return end_frame_.Add(std::move(hook)); }
  void RemoveEndFrame(CallbackId id) { end_frame_.Remove(id); }

  void Step();
  void StepFrames(std::int64_t frames);
  // Steps until `done()` holds, checking it before each frame, for at most `max_frames` frames.
  // Returns whether it held.
  bool StepUntil(const std::function<bool()>& done, std::int64_t max_frames);

 private:
  Scheduler& scheduler_;
  std::function<void()> input_;
  std::function<void()> draw_;
  CallbackList<> per_frame_;
  CallbackList<Ticks> advance_;
  CallbackList<> end_frame_;
};

}  // namespace sf
