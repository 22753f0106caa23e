#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sf {

namespace {

// A step of no length whose only work is its completion callback.
class CallbackStep final : public Tween {
 public:
  explicit CallbackStep(std::function<void()> callback) : Tween(0, Ease::Linear) {
    SetOnComplete(std::move(callback));
  }

 private:
  void Render(Ticks) override {}
};

}  // namespace

void Sequence::CheckOpen() const {
  if (started()) throw std::logic_error("Sequence: cannot add steps once it has started");
  if (nested()) throw std::logic_error("Sequence: cannot add steps once it is itself a step");
}

void Sequence::Place(Ticks start, std::shared_ptr<Tween> child) {
  CheckOpen();
  if (!child || child.get() == this) throw std::invalid_argument("Sequence: invalid step");
  if (child->TotalDuration() == kForever) {
    throw std::invalid_argument("Sequence: a step cannot loop forever");
  }
  start = std::max<Ticks>(start, 0);
  child->MarkNested();
  lastStart_ = start;
  appendAt_ = std::max(appendAt_, start + child->TotalDuration());
  SetDuration(std::max(duration(), appendAt_));
  const auto after = std::upper_bound(steps_.begin(), steps_.end(), start,
                                      [](Ticks t, const Step& step) { return t < step.start; });
  steps_.insert(after, Step{start, std::move(child)});
}

void Sequence::Append(std::shared_ptr<Tween> child) { Place(appendAt_, std::move(child)); }

void Sequence::Join(std::shared_ptr<Tween> child) { Place(lastStart_, std::move(child)); }

void Sequence::Insert(Ticks at, std::shared_ptr<Tween> child) { Place(at, std::move(child)); }

void Sequence::AppendInterval(Ticks interval) {
  CheckOpen();
  lastStart_ = appendAt_;
  appendAt_ += std::max<Ticks>(interval, 0);
  SetDuration(std::max(duration(), appendAt_));
}

void Sequence::AppendCallback(std::function<void()> callback) {
  Place(appendAt_, std::make_shared<CallbackStep>(std::move(callback)));
}

void Sequence::InsertCallback(Ticks at, std::function<void()> callback) {
  Place(at, std::make_shared<CallbackStep>(std::move(callback)));
}

void Sequence::Render(Ticks loopTime) {
  Ticks time = loopTime;
  if (ease() != Ease::Linear && duration() > 0) {
    time = std::llround(EasedFraction(loopTime) * static_cast<double>(duration()));
  }
  const bool forward = time >= shownTime_;
  shownTime_ = time;
  // Forward, earlier steps go first so later ones start from the values they left; backward,
  // later steps go first so the earlier ones' values are what remains.
  if (forward) {
    // Steps before `settled_` are done and stay so while the timeline goes forward; steps are
    // ordered by start, so the first one not begun ends the walk.
    while (settled_ < steps_.size() && steps_[settled_].tween->IsDone()) ++settled_;
    for (std::size_t i = settled_; i < steps_.size() && !IsKilled(); ++i) {
      Step& step = steps_[i];
      if (time < step.start) break;
      if (!step.tween->IsKilled()) step.tween->Goto(time - step.start);
    }
    return;
  }
  settled_ = 0;
  for (std::size_t i = steps_.size(); i-- > 0 && !IsKilled();) {
    Step& step = steps_[i];
    if (step.tween->IsKilled()) continue;
    if (time < step.start) {
      // Played back to before its start: ready to play (and fire) again on the way forward.
      if (step.tween->started()) step.tween->Rewind();
      continue;
    }
    step.tween->Goto(time - step.start);
  }
}

void Sequence::WriteOwed() {
  for (const Step& step : steps_) step.tween->WriteOwed();
}

void Sequence::RewindSteps() {
  for (std::size_t i = steps_.size(); i-- > 0;) steps_[i].tween->Rewind();
  shownTime_ = 0;
  settled_ = 0;
}

}  // namespace sf
