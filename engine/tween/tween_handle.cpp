/*
 * Passes each call on to the tween only while the weak pointer still locks, and returns a copy of
 * the handle either way so that a chain never breaks.
 */
#include "engine/tween/tween_handle.h"

namespace sf {

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (const auto t = Lock()) t->SetEase(ease);
  return *this;
}

TweenHandle TweenHandle::SetDelay(double seconds) const {
  if (const auto t = Lock()) t->SetDelay(DurationTicks(seconds));
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (const auto t = Lock()) t->SetLoops(count, type);
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (const auto t = Lock()) t->SetRelative(relative);
  return *this;
}

TweenHandle TweenHandle::SetLink(NodeRef node) const {
  if (const auto t = Lock()) t->SetLink(std::move(node));
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (const auto t = Lock()) t->SetOnComplete(std::move(callback));
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  // The local shared pointer keeps the tween alive until Kill returns, through whatever completion
  // callback it fires.
  if (const auto t = Lock()) t->Kill(complete);
}

bool TweenHandle::IsDone() const {
  const auto t = Lock();
  return !t || t->IsDone();
}

}  // namespace sf
