#pragma once
// A TweenHandle to a Sequence that can also add its steps. A tween becomes a step only while it
// is fresh (made this frame, not yet taken in by its runner's Advance or EndFrame); adding a
// tween that already runs, or adding to a sequence that has started, is itself a step or no
// longer exists, throws std::logic_error.
//
//   auto seq = runner.CreateSequence();
//   seq.Append(runner.Scale(icon, {1.2f, 1.8f, 1.8f}, 0.2).SetEase(sf::Ease::OutSine));
//   seq.Append(runner.Scale(icon, 1.0f, 0.2));
//   seq.AppendCallback([=] { ... });

#include <functional>
#include <memory>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace sf {

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence)
      : TweenHandle(sequence), sequence_(sequence) {}

  SequenceHandle Append(const TweenHandle& tween) const;
  // Starts `tween` together with the step added last.
  SequenceHandle Join(const TweenHandle& tween) const;
  SequenceHandle Insert(double atSeconds, const TweenHandle& tween) const;
  SequenceHandle AppendInterval(double seconds) const;
  SequenceHandle AppendCallback(std::function<void()> callback) const;
  SequenceHandle InsertCallback(double atSeconds, std::function<void()> callback) const;

 private:
  std::shared_ptr<Sequence> Target() const;
  static std::shared_ptr<Tween> Adoptable(const TweenHandle& tween);

  std::weak_ptr<Sequence> sequence_;
};

}  // namespace sf
