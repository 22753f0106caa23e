#include "tools/sounds/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sweetfall::sounds {
namespace {

class StateVariableFilter {
 public:
  StateVariableFilter(Pass pass, double resonance, int sampleRate)
      : pass_(pass), damping_(1.0 / std::max(resonance, 0.05)), sampleRate_(sampleRate) {}

  float Process(float input, double hz) {
    Tune(hz);
    const double v3 = input - low_;
    const double v1 = a1_ * band_ + a2_ * v3;
    const double v2 = low_ + a2_ * band_ + a3_ * v3;
    band_ = 2.0 * v1 - band_;
    low_ = 2.0 * v2 - low_;
    switch (pass_) {
      case Pass::Low:
        return static_cast<float>(v2);
      case Pass::Band:
        return static_cast<float>(damping_ * v1);
      case Pass::High:
        break;
    }
    return static_cast<float>(input - damping_ * v1 - v2);
  }

 private:
  // The coefficients only change with the cutoff; a fixed cutoff computes them once.
  void Tune(double hz) {
    if (hz == tunedHz_) return;
    tunedHz_ = hz;
    const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate_);
    const double g = std::tan(std::numbers::pi * limited / sampleRate_);
    a1_ = 1.0 / (1.0 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  Pass pass_;
  double damping_;
  double sampleRate_;
  double tunedHz_ = -1.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double low_ = 0.0;  // the integrators' states
  double band_ = 0.0;
};

}  // namespace

void ApplyFilter(Signal& signal, const FilterSpec& spec) {
  // A swept cutoff moves in steps of this many samples (under a millisecond): smooth to the
  // ear, and the coefficients are not recomputed for every sample.
  constexpr std::size_t kControlStep = 32;
  StateVariableFilter filter(spec.pass, spec.resonance, signal.sampleRate());
  const double length = std::max(1.0, static_cast<double>(signal.size()));
  double hz = spec.cutoff.At(0.0);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kControlStep == 0) hz = spec.cutoff.At(static_cast<double>(i) / length);
    signal[i] = filter.Process(signal[i], hz);
  }
}

}  // namespace sweetfall::sounds
