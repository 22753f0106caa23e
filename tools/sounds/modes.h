#pragma once
// Struck and plucked bodies as a sum of decaying sine partials (modal synthesis): bells,
// marimba bars, plucked strings, glass, wood and metal. Each partial sits at a ratio of the
// base pitch and dies away on its own time, which is what makes the material.

#include <span>

#include "tools/sounds/signal.h"

namespace sweetfall::sounds {

struct Mode {
  double ratio = 1.0;  // of the base pitch
  float gain = 1.0f;
  double decay = 0.5;  // seconds for the partial to fall by 60 dB
};

// The partials of `modes` at base pitch `hz`, `seconds` long (ending in a short fade), with an
// `attack` in seconds. Partials at or above the Nyquist limit are left out.
Signal RenderModes(std::span<const Mode> modes, double hz, double seconds, int sampleRate,
                   double attack = 0.001);

}  // namespace sweetfall::sounds
