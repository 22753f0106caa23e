#pragma once
// A resonant two-pole filter run over a whole signal, its cutoff free to sweep. It is the
// trapezoidal (zero-delay) state-variable form, which stays stable while the cutoff moves.

#include "tools/sounds/signal.h"
#include "tools/sounds/sweep.h"

namespace sweetfall::sounds {

enum class Pass { Low, High, Band };

struct FilterSpec {
  Pass pass = Pass::Low;
  Sweep cutoff = 20000.0;    // Hz (kept below the Nyquist limit), swept over the signal's length
  double resonance = 0.707;  // Q: 0.707 is flat; higher rings at the cutoff. Band pass has unit
                             // gain at its centre whatever the Q.
};

void ApplyFilter(Signal& signal, const FilterSpec& spec);

}  // namespace sweetfall::sounds
