#include "tools/sounds/impact.h"

#include <algorithm>

#include "tools/sounds/filter.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/noise.h"

namespace sweetfall::sounds {
namespace {

// The body rings as long as its longest partial.
double RingOf(const Material& material) {
  double ring = 0.0;
  for (const Mode& mode : material.body) ring = std::max(ring, mode.decay);
  return ring;
}

Signal Hit(Synth& synth, const Material& material, double pitch, float noiseScale) {
  Signal out = synth.Strike(material.body, pitch, RingOf(material));
  out.Mix(synth.Play(NoiseBurst{.seconds = material.noiseSeconds * noiseScale,
                                .envelope = Struck(material.noiseSeconds * noiseScale, 0.0008),
                                .filter = FilterSpec{Pass::Band, material.noiseHz, 0.9},
                                .gain = material.noiseGain}),
          0.0);
  if (material.thud > 0.0f) {
    out.Mix(
        Thump(synth, Sweep::Exp(std::min(pitch, 220.0), 60.0), 0.09 * noiseScale, material.thud),
        0.0);
  }
  return out;
}

}  // namespace

Signal Impact(Synth& synth, const Material& material, Blow blow) {
  if (blow == Blow::Crack) {
    // A crack ticks twice: the blow and the split running through.
    Signal out = Hit(synth, material, material.pitch, 1.0f);
    out.Mix(Hit(synth, material, material.pitch * 1.19, 0.5f), 0.035, 0.45f);
    return out;
  }
  Signal out = Hit(synth, material, material.pitch * 0.85, 2.0f);
  for (int i = 0; i < material.fragments; ++i) {
    // Spread over a third of a second, each piece jittered within its own share of it.
    const double at = 0.03 + 0.3 * (i + Between(synth, 0.1, 0.9)) / material.fragments;
    const double pitch = material.pitch * Between(synth, 1.2, 2.6);
    out.Mix(Hit(synth, material, pitch, 0.4f), at, static_cast<float>(Between(synth, 0.15, 0.4)));
  }
  return out;
}

}  // namespace sweetfall::sounds
