/*
 * Builds short sounds by layering tones, noise bursts and struck partials from the Synth into one
 * Signal. Thump is a sine Blip, and Boom puts a Thump under its noise. The random gestures draw
 * from the synth's own generator through Between and PitchBetween, so the order of the draws is
 * part of the resulting sound.
 */
#include "tools/sounds/gestures.h"

#include <array>
#include <cmath>

#include "tools/sounds/filter.h"

namespace sweetfall::sounds {

// The rise and the fall add up to `seconds`, so the noise reaches silence just as it ends: 0.45 s
// with a `rise` of 0.6 swells for 0.27 s and fades for 0.18 s.
Signal Whoosh(Synth& synth, double seconds, Sweep centre, float gain, double rise) {
  return synth.Play(NoiseBurst{.seconds = seconds,
                               .envelope = Struck(seconds * (1.0 - rise), seconds * rise),
                               .filter = FilterSpec{Pass::Band, centre, 1.4},
                               .gain = gain});
}

Signal Blip(Synth& synth, Wave wave, Sweep pitch, double seconds, float gain) {
  // The 3 ms attack is taken out of the length, so `seconds` must be longer than that; 0.07 s
  // leaves 0.067 s of fall.
  const Adsr envelope = Struck(seconds - 0.003, 0.003);
  return synth.Play(
      Tone{.wave = wave, .pitch = pitch, .seconds = seconds, .envelope = envelope, .gain = gain});
}

// The direction comes from the caller's sweep; one that climbs gives a rising swell instead of a
// hit.
Signal Thump(Synth& synth, Sweep pitch, double seconds, float gain) {
  return Blip(synth, Wave::Sine, pitch, seconds, gain);
}

// `weight` divides frequencies only, while `seconds` sets the length. A weight of 2 halves the
// cutoff sweep to 1600 down to 70 Hz and starts the thump at 57.5 Hz, still falling to 36.
Signal Boom(Synth& synth, double seconds, double weight) {
  Signal out = synth.Play(NoiseBurst{
      .seconds = seconds,
      .envelope = Struck(seconds, 0.003),
      .filter = FilterSpec{Pass::Low, Sweep::Exp(3200.0 / weight, 140.0 / weight, 0.6), 0.9},
      .gain = 0.9f});
  out.Mix(Thump(synth, Sweep::Exp(115.0 / weight, 36.0, 0.7), seconds * 0.85, 0.9f), 0.0);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.03,
                                .envelope = Struck(0.03, 0.001),
                                .filter = FilterSpec{Pass::High, 2500.0, 0.7},
                                .gain = 0.5f}),
          0.0);
  return out;
}

Signal Zap(Synth& synth, Sweep pitch, double seconds, float gain) {
  Signal out = synth.Play(Tone{.wave = Wave::Saw,
                               .pitch = pitch,
                               .seconds = seconds,
                               .envelope = Struck(seconds, 0.004),
                               .gain = gain});
  ApplyFilter(out, {Pass::Low, pitch.Scaled(3.0), 1.6});
  return out;
}

Signal Sparkle(Synth& synth, double seconds, int count, double lowHz, double highHz, float gain) {
  constexpr double kRing = 0.18;
  constexpr std::array<Mode, 2> kTwinkle{{{1.0, 1.0f, 1.0 * kRing}, {2.76, 0.35f, 0.5 * kRing}}};
  Signal out = synth.Silence(seconds);
  for (int i = 0; i < count; ++i) {
    // The last start leaves room for a full ring: in 0.45 s, pings begin between 0 and 0.27 s.
    // Below 0.18 s they all start at 0.
    const double at = Between(synth, 0.0, std::max(0.0, seconds - kRing));
    const auto level = static_cast<float>(Between(synth, 0.35, 1.0));
    out.Mix(synth.Strike(kTwinkle, PitchBetween(synth, lowHz, highHz), kRing), at, gain * level);
  }
  return out;
}

Signal Arpeggio(Synth& synth, const Instrument& instrument, std::span<const double> hz, double step,
                double noteSeconds, float velocity) {
  Signal out = synth.Silence(step * static_cast<double>(hz.size()));
  for (std::size_t i = 0; i < hz.size(); ++i) {
    out.Mix(instrument(synth, hz[i], noteSeconds, velocity), step * static_cast<double>(i));
  }
  return out;
}

double Between(Synth& synth, double low, double high) {
  return low + (high - low) * static_cast<double>(synth.random().Value());
}

// Equal ratios are equally likely, as the ear hears pitch: halfway between 2000 and 8000 Hz is
// 4000, not 5000. `lowHz` must be above zero.
double PitchBetween(Synth& synth, double lowHz, double highHz) {
  return lowHz * std::pow(highHz / lowHz, static_cast<double>(synth.random().Value()));
}

}  // namespace sweetfall::sounds
