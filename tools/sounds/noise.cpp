/*
 * Draws uniform noise for the held time plus release, then filters it while its level is still
 * steady, before envelope and gain.
 */
#include "tools/sounds/noise.h"

namespace sweetfall::sounds {

Signal RenderNoise(const NoiseBurst& burst, int sampleRate, sf::Random& random) {
  Signal out(sampleRate, burst.envelope.Length(burst.seconds));
  for (float& sample : out.samples()) sample = random.Range(-1.0f, 1.0f);
  if (burst.filter) ApplyFilter(out, *burst.filter);
  ApplyEnvelope(out, burst.envelope, burst.seconds);
  out.Scale(burst.gain);
  return out;
}

}  // namespace sweetfall::sounds
