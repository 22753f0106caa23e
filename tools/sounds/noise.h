#pragma once
// Filtered noise bursts: hiss, whooshes, crackle and the body of every blast. The noise comes
// from the clip's own seeded source, so a clip is the same on every build.

#include <optional>

#include "engine/core/random.h"
#include "tools/sounds/envelope.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/signal.h"

namespace sweetfall::sounds {

struct NoiseBurst {
  double seconds = 0.1;  // held time; the envelope's release follows it
  Adsr envelope{};
  std::optional<FilterSpec> filter;  // none: white noise
  float gain = 1.0f;
};

Signal RenderNoise(const NoiseBurst& burst, int sampleRate, sf::Random& random);

}  // namespace sweetfall::sounds
