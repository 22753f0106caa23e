#pragma once
// Easing curves: each maps the fraction of a tween's time that has passed (0..1) to the fraction
// of the way its value has gone. Every curve gives 0 at 0 and 1 at 1; the back curves overshoot
// (InBack dips below 0 before leaving, OutBack passes 1 before settling).

namespace sf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InQuart,
  InBack,
  OutBack,
  InExpo,
};

// `t` outside 0..1 is clamped.
double Evaluate(Ease ease, double t);

}  // namespace sf
