#include "tools/sounds/oscillator.h"

#include <cmath>
#include <numbers>

namespace sweetfall::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSoftDrive = 3.0;
constexpr double kTrianglePull = 0.005;

// Smooths the jump of a discontinuous wave over the samples next to it.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Square(double phase, double step) {
  const double half = std::fmod(phase + 0.5, 1.0);
  return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(half, step);
}

// The plain triangle, rising from -1 at phase 0 to 1 at phase 0.5.
double CornerTriangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

// A phase accumulator with the state the triangle needs. The triangle is the running sum of a
// band-limited square, which band-limits its corners too; rounding in the sum would let it
// drift during a sweep, so each sample it is also pulled a little toward the plain triangle.
class Oscillator {
 public:
  // Every wave starts at a zero crossing: the triangle's is a quarter cycle in.
  explicit Oscillator(Wave wave) : wave_(wave), phase_(wave == Wave::Triangle ? 0.25 : 0.0) {}

  // The next sample, the phase advancing by `step` (cycles per sample).
  double Next(double step) {
    if (wave_ == Wave::Triangle) return NextTriangle(step);
    double out = 0.0;
    switch (wave_) {
      case Wave::Sine:
        out = std::sin(kTwoPi * phase_);
        break;
      case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
        break;
      case Wave::Square:
        out = Square(phase_, step);
        break;
      case Wave::SoftSquare:
        out = std::tanh(kSoftDrive * std::sin(kTwoPi * phase_)) / std::tanh(kSoftDrive);
        break;
      case Wave::Triangle:
        break;
    }
    Advance(step);
    return out;
  }

 private:
  double NextTriangle(double step) {
    const double out = triangle_;
    const double square = Square(phase_, step);
    Advance(step);
    triangle_ += 4.0 * step * square;
    triangle_ += kTrianglePull * (CornerTriangle(phase_) - triangle_);
    return out;
  }

  void Advance(double step) {
    phase_ += step;
    phase_ -= std::floor(phase_);
  }

  Wave wave_;
  double phase_;
  double triangle_ = 0.0;
};

}  // namespace

Signal RenderTone(const Tone& tone, int sampleRate) {
  Signal out(sampleRate, tone.envelope.Length(tone.seconds));
  Oscillator oscillator(tone.wave);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = out.TimeAt(i);
    double hz = tone.pitch.At(tone.seconds > 0 ? t / tone.seconds : 1.0);
    if (tone.vibratoCents != 0.0) {
      hz *= std::exp2(tone.vibratoCents / 1200.0 * std::sin(kTwoPi * tone.vibratoHz * t));
    }
    double level = tone.envelope.Level(t, tone.seconds);
    if (tone.tremoloDepth != 0.0) {
      level *= 1.0 - tone.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloHz * t));
    }
    out[i] = static_cast<float>(tone.gain * level * oscillator.Next(hz / sampleRate));
  }
  return out;
}

}  // namespace sweetfall::sounds
