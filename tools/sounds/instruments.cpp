/*
 * Each instrument renders one note from its pitch, held length and velocity, and all share one
 * signature so that sequencing code can call any of them the same way. Marimba, Bell and Pluck sum
 * decaying partials whose ring depends on pitch. Lead, Pad, Bass and Brass layer waves under an
 * envelope that follows the held length. The drums are fixed recipes in which only velocity
 * matters.
 */
#include "tools/sounds/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/sounds/filter.h"

namespace sweetfall::sounds {
namespace {

// Lower notes ring longer, as bars and strings do.
double RingFor(double base, double hz) {
  // The ring halves for every two octaves up: a base of 0.8 s gives 0.8 at 440 Hz, 0.4 at 1760 and
  // 1.6 at 110. The clamp keeps very high notes audible and very low ones from droning on. `hz`
  // must be above zero.
  return std::clamp(base * std::sqrt(440.0 / hz), 0.15, 3.0);
}

// A struck body whose upper partials grow with `velocity`.
Signal StruckBody(Synth& synth, std::array<Mode, 4> modes, double hz, double ring, float velocity) {
  // Starts at 1 to leave the first partial alone, so the fundamental has to stay first in the
  // tables. At velocity 0.5 the upper gains drop to 0.7 of their value, and the Scale below then
  // halves everything, which makes soft notes duller as well as quieter.
  for (std::size_t i = 1; i < modes.size(); ++i) modes[i].gain *= 0.4f + 0.6f * velocity;
  // The tables give decays as shares of the ring; here they become seconds. The strike then runs a
  // tenth longer than the ring.
  for (Mode& mode : modes) mode.decay *= ring;
  Signal out = synth.Strike(modes, hz, ring * 1.1);
  out.Scale(velocity);
  return out;
}

// Plays two copies, `cents` below and above the pitch, whose slow beating thickens the tone: 8
// cents at 440 Hz gives about 438 and 442 Hz, beating some four times a second. The copies add up,
// so callers pass half the gain they want. The base length includes the envelope's release.
Signal Detuned(Synth& synth, Wave wave, double hz, double seconds, const Adsr& envelope,
               double cents, float gain) {
  Signal out = synth.Silence(envelope.Length(seconds));
  for (const double detune : {-cents, cents}) {
    out.Mix(synth.Play(Tone{.wave = wave,
                            .pitch = hz * std::exp2(detune / 1200.0),
                            .seconds = seconds,
                            .envelope = envelope,
                            .gain = gain}),
            0.0);
  }
  return out;
}

}  // namespace

Signal Marimba(Synth& synth, double hz, double /*seconds*/, float velocity) {
  return StruckBody(synth,
                    {{{1.0, 1.0f, 1.0}, {3.93, 0.22f, 0.3}, {9.7, 0.05f, 0.08}, {2.0, 0.08f, 0.5}}},
                    hz, RingFor(0.8, hz), velocity);
}

Signal Bell(Synth& synth, double hz, double /*seconds*/, float velocity) {
  return StruckBody(
      synth, {{{1.0, 1.0f, 1.0}, {2.76, 0.32f, 0.45}, {5.40, 0.14f, 0.2}, {8.93, 0.06f, 0.1}}}, hz,
      RingFor(1.3, hz), velocity);
}

Signal Pluck(Synth& synth, double hz, double seconds, float velocity) {
  // A string plucked near one end: harmonic n has a sin(n pi p) / n amplitude and dies faster
  // the higher it is.
  constexpr double kPluckPoint = 0.18;
  constexpr int kHarmonics = 10;
  const double ring = RingFor(0.9, hz);
  std::array<Mode, kHarmonics> modes{};
  // The point 0.18 along the string nearly cancels harmonics 5 and 6, and from the sixth to the
  // tenth the sine is negative, so those partials enter inverted. The power of 1.1 darkens the
  // tone slightly more than a plain 1/n would. The third harmonic decays in ring / 1.9.
  for (int n = 1; n <= kHarmonics; ++n) {
    const double amplitude = std::sin(n * std::numbers::pi * kPluckPoint) / std::pow(n, 1.1);
    modes[static_cast<std::size_t>(n - 1)] = {static_cast<double>(n), static_cast<float>(amplitude),
                                              ring / (1.0 + 0.45 * (n - 1))};
  }
  // A short note stops at most 0.6 s after its held time, so quick runs do not pile up: at 440 Hz,
  // 0.1 s held gives 0.7 s instead of the full 0.9.
  Signal out = synth.Strike(modes, hz, std::min(ring, seconds + 0.6), 0.002);
  out.Scale(velocity);
  return out;
}

Signal Lead(Synth& synth, double hz, double seconds, float velocity) {
  const Adsr envelope{0.015, 0.2, 0.6, 0.12};
  Signal out = synth.Play(Tone{.wave = Wave::Triangle,
                               .pitch = hz,
                               .seconds = seconds,
                               .envelope = envelope,
                               .gain = 0.8f * velocity,
                               .vibratoHz = 5.5,
                               .vibratoCents = 9});
  // Pitch, envelope and vibrato match the triangle's, so the two layers are heard as one voice;
  // change them together.
  out.Mix(synth.Play(Tone{.wave = Wave::SoftSquare,
                          .pitch = hz,
                          .seconds = seconds,
                          .envelope = envelope,
                          .gain = 0.25f * velocity,
                          .vibratoHz = 5.5,
                          .vibratoCents = 9}),
          0.0);
  // The cutoff follows the note to keep its colour even, 2960 Hz at 440, and stops rising at 5000
  // Hz, reached at a pitch of 950.
  ApplyFilter(out, {Pass::Low, std::min(4.0 * hz + 1200.0, 5000.0), 0.7});
  return out;
}

Signal Pad(Synth& synth, double hz, double seconds, float velocity) {
  // The attack takes 0.35 s, so notes held for less are let go before the swell is complete.
  Signal out = Detuned(synth, Wave::Saw, hz, seconds, {0.35, 0.8, 0.7, 0.6}, 8.0, 0.5f * velocity);
  ApplyFilter(out, {Pass::Low, Sweep::Exp(700.0, 1400.0), 0.6});
  return out;
}

Signal Bass(Synth& synth, double hz, double seconds, float velocity) {
  const Adsr envelope{0.004, 0.25, 0.45, 0.06};
  Signal out = synth.Play(Tone{
      .wave = Wave::Sine, .pitch = hz, .seconds = seconds, .envelope = envelope, .gain = velocity});
  // The octave layer dies within 0.123 s however long the note is held, giving the start a pluck
  // and leaving the plain sine to sustain.
  out.Mix(synth.Play(Tone{.wave = Wave::Triangle,
                          .pitch = 2.0 * hz,
                          .seconds = seconds,
                          .envelope = Struck(0.12, 0.003),
                          .gain = 0.3f * velocity}),
          0.0);
  return out;
}

// At 220 Hz the filter opens from 440 to 1320 Hz. The 400 Hz floor keeps low notes from starting
// muffled, and the 4500 Hz cap limits the glare of high ones.
Signal Brass(Synth& synth, double hz, double seconds, float velocity) {
  Signal out =
      Detuned(synth, Wave::Saw, hz, seconds, {0.03, 0.25, 0.75, 0.15}, 5.0, 0.5f * velocity);
  // The horn opens as it is blown: the cutoff rises over the first part of the note.
  ApplyFilter(out, {Pass::Low,
                    Sweep::Exp(std::max(2.0 * hz, 400.0), std::min(6.0 * hz, 4500.0), 0.4), 0.9});
  return out;
}

Signal Kick(Synth& synth, double /*hz*/, double /*seconds*/, float velocity) {
  Signal out = synth.Play(Tone{.pitch = Sweep::Exp(150.0, 48.0, 0.5),
                               .seconds = 0.24,
                               .envelope = Struck(0.24, 0.002),
                               .gain = velocity});
  // A 6 ms tick of noise marks the onset, which the low sweep alone would leave soft.
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.006,
                                .envelope = Struck(0.006, 0.0005),
                                .filter = FilterSpec{Pass::Band, 2500.0, 0.8},
                                .gain = 0.25f * velocity}),
          0.0);
  return out;
}

Signal Clap(Synth& synth, double /*hz*/, double /*seconds*/, float velocity) {
  Signal out = synth.Play(NoiseBurst{.seconds = 0.14,
                                     .envelope = Struck(0.14, 0.003),
                                     .filter = FilterSpec{Pass::Band, 1700.0, 0.9},
                                     .gain = velocity});
  // The short falling tone gives the noise some body and is gone before half of the clap has
  // passed.
  out.Mix(synth.Play(Tone{.wave = Wave::Triangle,
                          .pitch = Sweep::Exp(230.0, 170.0),
                          .seconds = 0.06,
                          .envelope = Struck(0.06, 0.002),
                          .gain = 0.3f * velocity}),
          0.0);
  return out;
}

Signal HiHat(Synth& synth, double /*hz*/, double /*seconds*/, float velocity) {
  return synth.Play(NoiseBurst{.seconds = 0.045,
                               .envelope = Struck(0.045, 0.001),
                               .filter = FilterSpec{Pass::High, 7500.0, 0.7},
                               .gain = velocity});
}

Signal Shaker(Synth& synth, double /*hz*/, double /*seconds*/, float velocity) {
  // Attack and decay add up to the 0.07 s length, so the sound reaches silence exactly at its end;
  // change the three together. The 20 ms rise makes it a swish where the hi-hat ticks.
  return synth.Play(NoiseBurst{.seconds = 0.07,
                               .envelope = {0.02, 0.05, 0.0, 0.0},
                               .filter = FilterSpec{Pass::Band, 6000.0, 1.2},
                               .gain = velocity});
}

}  // namespace sweetfall::sounds
