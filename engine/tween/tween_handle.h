#pragma once
// Game code's grip on a tween: options, callbacks, kill and the question a waiting task asks,
// IsDone(). A handle does not keep its tween alive; once the tween has finished and left its
// runner (or the runner is gone), every call is a harmless no-op and IsDone() stays true. An
// empty (default) handle behaves the same.
//
// Options return the handle so they chain:
//   runner.Move(piece, target, 0.12).SetEase(sf::Ease::Linear).OnComplete([=] { ... });

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace sf {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetDelay(double seconds) const;
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  TweenHandle SetRelative(bool relative = true) const;
  TweenHandle SetLink(NodeRef node) const;
  TweenHandle OnComplete(std::function<void()> callback) const;

  // Stops the tween; with `complete` it first jumps to its end and fires its completion.
  void Kill(bool complete = false) const;

  // True once the tween completed or was killed (or no longer exists).
  bool IsDone() const;

  // The tween itself, or null once it is gone; for sequences adopting it.
  std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace sf
