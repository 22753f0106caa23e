/*
 * Clamps the time fraction, then evaluates the chosen curve in closed form, keeping no state
 * between calls.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sf {

namespace {
// The usual back overshoot: about 10% past the end.
constexpr double kBack = 1.70158;
}  // namespace

double Evaluate(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Ease::OutSine:
      return std::sin(t * std::numbers::pi / 2.0);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
      // Both halves meet at 0.5, where each formula gives 0.5.
      return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InBack:
      return t * t * ((kBack + 1.0) * t - kBack);
    case Ease::OutBack: {
      // u runs from -1 to 0, which plays the InBack shape backwards from the end.
      const double u = t - 1.0;
      return 1.0 + u * u * ((kBack + 1.0) * u + kBack);
    }
    case Ease::InExpo:
      // The power alone would start at 2^-10, about 0.001, so zero is handled separately.
      return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
  }
  return t;
}

}  // namespace sf
