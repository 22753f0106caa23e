#pragma once
// Pitched tones: one waveform swept in pitch, shaped by an envelope, with optional vibrato and
// tremolo. Square, saw and triangle are band-limited (PolyBLEP), so high sweeps do not alias.

#include "tools/sounds/envelope.h"
#include "tools/sounds/signal.h"
#include "tools/sounds/sweep.h"

namespace sweetfall::sounds {

enum class Wave {
  Sine,
  Triangle,
  Square,
  Saw,
  SoftSquare,  // a sine driven into soft saturation: round, hollow, few harmonics
};

struct Tone {
  Wave wave = Wave::Sine;
  Sweep pitch = 440.0;   // Hz, swept over the held time
  double seconds = 0.2;  // held time; the envelope's release follows it
  Adsr envelope{};
  float gain = 1.0f;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double tremoloHz = 0.0;
  double tremoloDepth = 0.0;  // 0 none, 1 down to silence
};

// The tone is `envelope.Length(seconds)` long.
Signal RenderTone(const Tone& tone, int sampleRate);

}  // namespace sweetfall::sounds
