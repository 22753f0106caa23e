/*
 * Blends from from_ to to_ by the eased fraction and hands each result to onUpdate_.
 */
#include "engine/tween/value_tween.h"

#include "engine/tween/property_tween.h"

namespace sf {

ValueTween::ValueTween(float from, float to, Ticks duration, std::function<void(float)> onUpdate)
    : Tween(duration, kDefaultEase), from_(from), end_(to), onUpdate_(std::move(onUpdate)) {}

// Settled before the first Render: from 2 with 3 given, a relative tween ends at 5.
void ValueTween::Begin() { to_ = relative() ? from_ + end_ : end_; }

void ValueTween::Render(Ticks loopTime) {
  if (!onUpdate_) return;
  const float k = static_cast<float>(EasedFraction(loopTime));
  onUpdate_(from_ + (to_ - from_) * k);
}

}  // namespace sf
