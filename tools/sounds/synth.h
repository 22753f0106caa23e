#pragma once
// What a recipe draws with: the output sample rate and the clip's own noise source, with the
// toolkit's renderers bound to them. One Synth per clip, seeded from the clip's name, so every
// clip comes out the same whatever order or thread it is made in.

#include <span>
#include <string_view>

#include "engine/core/random.h"
#include "tools/sounds/modes.h"
#include "tools/sounds/noise.h"
#include "tools/sounds/oscillator.h"
#include "tools/sounds/signal.h"

namespace sweetfall::sounds {

inline constexpr int kSampleRate = 44100;

class Synth {
 public:
  // Seeded from `clipName`.
  explicit Synth(std::string_view clipName, int sampleRate = kSampleRate);

  int sampleRate() const { return sampleRate_; }
  sf::Random& random() { return random_; }

  Signal Silence(double seconds) const { return Signal(sampleRate_, seconds); }
  Signal Play(const Tone& tone) const { return RenderTone(tone, sampleRate_); }
  Signal Play(const NoiseBurst& burst) { return RenderNoise(burst, sampleRate_, random_); }
  Signal Strike(std::span<const Mode> modes, double hz, double seconds,
                double attack = 0.001) const {
    return RenderModes(modes, hz, seconds, sampleRate_, attack);
  }

 private:
  int sampleRate_;
  sf::Random random_;
};

}  // namespace sweetfall::sounds
