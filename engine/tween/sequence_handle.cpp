/*
 * Turns each step call into a call on the live sequence: Target() locks the weak pointer,
 * Adoptable() vets a tween, and times in seconds become ticks on the way. Each call returns a copy
 * of the handle, so a chain keeps building the same sequence.
 */
#include "engine/tween/sequence_handle.h"

#include <stdexcept>

namespace sf {

std::shared_ptr<Sequence> SequenceHandle::Target() const {
  auto sequence = sequence_.lock();
  if (!sequence) throw std::logic_error("SequenceHandle: the sequence no longer exists");
  return sequence;
}

std::shared_ptr<Tween> SequenceHandle::Adoptable(const TweenHandle& tween) {
  auto t = tween.Lock();
  if (!t) throw std::logic_error("SequenceHandle: the tween to add no longer exists");
  // A scheduled tween has its clock moved by its runner and a nested one by its sequence, so a
  // second owner would move the same clock twice.
  if (t->scheduled() || t->nested()) {
    throw std::logic_error("SequenceHandle: the tween to add already runs elsewhere");
  }
  return t;
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
  Target()->Append(Adoptable(tween));
  return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
  Target()->Join(Adoptable(tween));
  return *this;
}

SequenceHandle SequenceHandle::Insert(double atSeconds, const TweenHandle& tween) const {
  Target()->Insert(DurationTicks(atSeconds), Adoptable(tween));
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(double seconds) const {
  Target()->AppendInterval(DurationTicks(seconds));
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
  Target()->AppendCallback(std::move(callback));
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(double atSeconds,
                                              std::function<void()> callback) const {
  Target()->InsertCallback(DurationTicks(atSeconds), std::move(callback));
  return *this;
}

}  // namespace sf
