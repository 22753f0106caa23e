#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace sf {

Tween::~Tween() {
  // Whatever drops a tween writes what it owed first; should anything not, the node must at
  // least not call back a writer that is gone.
  if (!owing_) return;
  if (Node* node = LinkedNode()) node->CancelWrite(*this);
}

void Tween::SetDelay(Ticks delay) { delay_ = std::max<Ticks>(delay, 0); }

void Tween::SetLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
}

void Tween::SetLink(NodeRef node) {
  link_ = std::move(node);
  linked_ = true;
}

Ticks Tween::TotalDuration() const {
  if (duration_ <= 0) return delay_;
  // Endless loops, and loop counts too large to add up, never end.
  Ticks total = 0;
  if (loops_ < 0 || __builtin_mul_overflow(duration_, Ticks{loops_}, &total) ||
      __builtin_add_overflow(total, delay_, &total)) {
    return kForever;
  }
  return total;
}

double Tween::EasedFraction(Ticks loopTime) const {
  if (duration_ <= 0) return 1.0;
  return Evaluate(ease_, static_cast<double>(loopTime) / static_cast<double>(duration_));
}

bool Tween::LinkLost() {
  if (linked_ && !link_) killed_ = true;
  return killed_;
}

void Tween::RenderLoop(std::int64_t loop, Ticks inLoop) {
  if (LinkLost()) return;
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Render(backward ? duration_ - inLoop : inLoop);
}

void Tween::StepLoop(std::int64_t loop, Ticks inLoop) {
  if (!defersWrites_) {
    RenderLoop(loop, inLoop);
    return;
  }
  if (LinkLost()) return;
  owedBackward_ = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  owedLoopEnd_ = time_ - inLoop + duration_;
  owedTime_ = owedBackward_ ? duration_ - inLoop : inLoop;
  owing_ = true;
  LinkedNode()->DeferWrite(*this);
}

void Tween::StepOwed(Ticks time) {
  time_ = time;
  owedTime_ = owedBackward_ ? owedLoopEnd_ - time : time - (owedLoopEnd_ - duration_);
}

void Tween::Write() {
  owing_ = false;
  Render(owedTime_);
}

void Tween::WriteOwed() {
  if (!owing_) return;
  // The whole node, in order: another tween's later step may be owed over this one.
  if (const Node* node = LinkedNode()) node->WriteOwed();
  owing_ = false;
}

void Tween::Finish() {
  // A sequence played back to its start leaves steps owing their start values.
  WriteOwed();
  complete_ = true;
  if (onComplete_) {
    // A copy, so the callback may replace or drop the tween's own callback while it runs.
    const std::function<void()> callback = onComplete_;
    callback();
  }
}

void Tween::Goto(Ticks time) {
  // Deferring, still inside the loop of the step owed: only the point owed moves on. While this
  // tween's is the last value owed to the node, the node is there and needs no word.
  const bool inOwedLoop = time >= time_ && time < owedLoopEnd_;
  if (inOwedLoop && lastOwed()) {
    StepOwed(time);
    return;
  }
  if (LinkLost()) return;
  if (inOwedLoop) {
    StepOwed(time);
    owing_ = true;
    LinkedNode()->DeferWrite(*this);
    return;
  }
  owedLoopEnd_ = 0;
  // A completed tween's clock stands at its end: only going back moves it (a finished step of a
  // running sequence is asked every frame).
  if (complete_ && time >= time_) return;
  time = std::clamp<Ticks>(time, 0, TotalDuration());
  const bool forward = time >= time_;
  time_ = time;
  if (!forward) complete_ = false;

  if (time_ < delay_) {
    loopsDone_ = 0;
    if (started_ && !forward) RenderLoop(0, 0);
    return;
  }
  if (!started_) {
    started_ = true;
    Begin();
    if (LinkLost()) return;
  }
  if (duration_ <= 0) {
    // Nothing to play: show the end, once, whatever the loop count.
    RenderLoop(0, 0);
    if (!killed_ && forward) Finish();
    return;
  }

  const Ticks body = time_ - delay_;
  std::int64_t loop = body / duration_;
  Ticks inLoop = body % duration_;
  const bool atEnd = loops_ > 0 && loop >= loops_;
  if (atEnd) {
    loop = loops_ - 1;
    inLoop = duration_;
  }
  if (forward) {
    // Show the end of every loop passed over, so no loop's end value is skipped.
    while (loopsDone_ < loop) {
      RenderLoop(loopsDone_, duration_);
      if (killed_) return;
      ++loopsDone_;
      if (loopType_ == LoopType::Restart) OnLoopRestart();
      if (killed_) return;
    }
  } else {
    loopsDone_ = loop;
  }
  if (atEnd) {
    RenderLoop(loop, inLoop);
    if (!killed_ && forward) Finish();
    return;
  }
  StepLoop(loop, inLoop);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  WriteOwed();
  if (complete && !complete_) {
    if (loops_ >= 0 || duration_ <= 0) {
      Goto(TotalDuration());
    } else {
      Goto(std::max(time_, delay_));
      if (!IsDone()) {
        RenderLoop(loopsDone_, duration_);
        if (!killed_) Finish();
      }
    }
  }
  killed_ = true;
}

void Tween::Rewind() {
  if (LinkLost()) return;
  owedLoopEnd_ = 0;
  time_ = 0;
  loopsDone_ = 0;
  complete_ = false;
  if (started_) ShowStart();
}

}  // namespace sf
