#pragma once
// A tween made of other tweens laid out on one timeline. Append puts a tween after everything so
// far; Join starts one together with the step added last; Insert places one at a given time.
// Intervals add waiting time, callbacks fire when the timeline passes their time.
//
// Each child runs on the sequence's clock, offset by its start, so a step that ends in the middle
// of a frame hands the rest of that frame to the steps after it: a chain of steps ends exactly
// when the sum of their durations has passed, never a frame late.
//
// Children keep their own options (ease, delay, finite loops, callbacks); set them before adding
// the child, since its place on the timeline is fixed from its length when it is added. A child
// whose node disappears stops silently while the sequence and its other steps go on, so the
// sequence's own callbacks keep their timing. Endless children are refused, and so is adding to
// a sequence that has started. Callbacks fire when the timeline passes them going forward (again
// in every loop), not while a yoyo loop plays backwards.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace sf {

class Sequence final : public Tween {
 public:
  Sequence() : Tween(0, Ease::Linear) {}

  // Each throws std::logic_error when the sequence has started or is itself a step of another
  // sequence, and std::invalid_argument for a child that loops forever or is the sequence.
  void Append(std::shared_ptr<Tween> child);
  void Join(std::shared_ptr<Tween> child);
  void Insert(Ticks at, std::shared_ptr<Tween> child);
  void AppendInterval(Ticks interval);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(Ticks at, std::function<void()> callback);

  void WriteOwed() override;

 private:
  struct Step {
    Ticks start;
    std::shared_ptr<Tween> tween;
  };

  void CheckOpen() const;
  void Place(Ticks start, std::shared_ptr<Tween> child);
  void Render(Ticks loopTime) override;
  void OnLoopRestart() override { RewindSteps(); }
  void ShowStart() override { RewindSteps(); }
  void RewindSteps();

  std::vector<Step> steps_;  // ordered by start, then by the order they were added
  Ticks appendAt_ = 0;       // where the next Append goes
  Ticks lastStart_ = 0;      // where a Join goes
  Ticks shownTime_ = 0;      // the timeline point last rendered
  std::size_t settled_ = 0;  // steps before it are done, on the way forward
};

}  // namespace sf
