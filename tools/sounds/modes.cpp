/*
 * Adds up decaying sines one partial at a time, then shapes the sum with a linear attack and a
 * short end fade.
 */
#include "tools/sounds/modes.h"

#include <cmath>
#include <numbers>

#include "tools/sounds/envelope.h"

namespace sweetfall::sounds {
namespace {

constexpr double kFallOf60Db = 6.907755;  // ln(1000)
constexpr double kEndFade = 0.008;

}  // namespace

Signal RenderModes(std::span<const Mode> modes, double hz, double seconds, int sampleRate,
                   double attack) {
  Signal out(sampleRate, seconds);
  for (const Mode& mode : modes) {
    const double partialHz = hz * mode.ratio;
    // Too high a partial would fold back as a false lower tone; 0.48 stops just short of half the
    // sample rate.
    if (partialHz >= 0.48 * sampleRate) continue;
    // A rotating phasor with a per-sample shrink is a decaying sine without a sin() per sample.
    const double angle = 2.0 * std::numbers::pi * partialHz / sampleRate;
    // After `decay` seconds the product of these factors is 1/1000, or -60 dB. `decay` must be
    // above zero.
    const double shrink = std::exp(-kFallOf60Db / (mode.decay * sampleRate));
    const double c = std::cos(angle) * shrink;
    const double s = std::sin(angle) * shrink;
    // Starting at a sine's zero crossing avoids a click.
    double re = 0.0;
    double im = mode.gain;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(re);
      // `im` still needs the old `re`.
      const double next = re * c + im * s;
      im = im * c - re * s;
      re = next;
    }
  }
  const std::size_t attackSamples = static_cast<std::size_t>(attack * sampleRate);
  for (std::size_t i = 0; i < attackSamples && i < out.size(); ++i) {
    out[i] *= static_cast<float>(i) / static_cast<float>(attackSamples);
  }
  FadeEnds(out, 0.0, kEndFade);
  return out;
}

}  // namespace sweetfall::sounds
