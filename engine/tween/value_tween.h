#pragma once
// A number going from one value to another, handed to a callback at every step (a fill bar, a
// counter, a scroll position). Unlinked unless SetLink ties it to a node.

#include <functional>

#include "engine/tween/tween.h"

namespace sf {

class ValueTween final : public Tween {
 public:
  ValueTween(float from, float to, Ticks duration, std::function<void(float)> onUpdate);

 private:
  void Begin() override;
  void Render(Ticks loopTime) override;

  float from_;
  float end_;
  float to_ = 0.0f;
  std::function<void(float)> onUpdate_;
};

}  // namespace sf
