/*
 * Shapes loudness over time by scaling samples in place, either along an attack, decay, sustain
 * and release curve or with smooth fades at both ends.
 */
#include "tools/sounds/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sweetfall::sounds {
namespace {

double Cubic(double remaining) { return remaining * remaining * remaining; }

}  // namespace

double Adsr::Held(double t) const {
  if (t < attack) return t / attack;
  const double d = decay > 0 ? (t - attack) / decay : 1.0;
  // The decay drops fast, then eases out: halfway to a sustain of 0.5 the level is 0.5 + 0.5 *
  // 0.125 = 0.5625.
  return d < 1.0 ? sustain + (1.0 - sustain) * Cubic(1.0 - d) : sustain;
}

double Adsr::Level(double t, double hold) const {
  if (t < 0) return 0.0;
  if (t < hold) return Held(t);
  if (release <= 0) return 0.0;
  const double r = (t - hold) / release;
  // Release starts from the level reached at `hold`, so a note let go during its attack does not
  // jump.
  return r < 1.0 ? Held(hold) * (1.0 - r) * (1.0 - r) : 0.0;
}

void ApplyEnvelope(Signal& signal, const Adsr& envelope, double hold) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= static_cast<float>(envelope.Level(signal.TimeAt(i), hold));
  }
}

void FadeEnds(Signal& signal, double in, double out) {
  const auto fade = [&](double seconds, auto indexOf) {
    // A fade is cut to the signal's length; on short signals the two overlap and multiply.
    const auto count =
        std::min(signal.size(), static_cast<std::size_t>(seconds * signal.sampleRate()));
    for (std::size_t i = 0; i < count; ++i) {
      const double x = static_cast<double>(i) / static_cast<double>(count);
      signal[indexOf(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
  };
  fade(in, [](std::size_t i) { return i; });
  fade(out, [&](std::size_t i) { return signal.size() - 1 - i; });
}

}  // namespace sweetfall::sounds
