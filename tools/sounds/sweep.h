#pragma once
// A value that moves from one setting to another over a sound's length: pitch glides, filter
// sweeps. It moves by equal ratios in equal times, as the ear hears pitch and brightness. A
// constant is a sweep that does not move.

#include <cmath>

namespace sweetfall::sounds {

class Sweep {
 public:
  // Implicit on purpose: a plain number is a sweep that stays put.
  constexpr Sweep(double constant) : from_(constant), to_(constant) {}

  // From `from` to `to` (both > 0). `bend` > 1 holds near `from` longer before moving; < 1
  // moves early.
  static constexpr Sweep Exp(double from, double to, double bend = 1.0) {
    return Sweep(from, to, bend);
  }

  // The value at `fraction` (clamped to [0, 1]) of the way through.
  double At(double fraction) const {
    if (from_ == to_) return from_;
    const double clamped = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    const double t = bend_ == 1.0 ? clamped : std::pow(clamped, bend_);
    return from_ * std::pow(to_ / from_, t);
  }

  Sweep Scaled(double factor) const { return Sweep(from_ * factor, to_ * factor, bend_); }

 private:
  constexpr Sweep(double from, double to, double bend) : from_(from), to_(to), bend_(bend) {}

  double from_;
  double to_;
  double bend_ = 1.0;
};

}  // namespace sweetfall::sounds
