#pragma once
// Loudness over a note's life. An Adsr rises over `attack`, falls over `decay` toward
// `sustain`, holds there until the note is let go and then fades to silence over `release`.
// Falls follow a cubic curve that reaches exactly zero, so no note ends in a step.

#include "tools/sounds/signal.h"

namespace sweetfall::sounds {

struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;

  // The level (0 to 1) `t` seconds after the start of a note held for `hold` seconds.
  double Level(double t, double hold) const;
  // How long a note held for `hold` seconds sounds.
  double Length(double hold) const { return hold + release; }

 private:
  double Held(double t) const;
};

// A struck sound: a quick rise, then a fall to silence `decay` seconds later. Hold it for
// attack + decay (StruckLength) to hear all of it.
constexpr Adsr Struck(double decay, double attack = 0.002) { return {attack, decay, 0.0, 0.0}; }
constexpr double StruckLength(const Adsr& envelope) { return envelope.attack + envelope.decay; }

// Multiplies `signal` by the envelope of a note held for `hold` seconds.
void ApplyEnvelope(Signal& signal, const Adsr& envelope, double hold);

// Raised-cosine fades over the first `in` and last `out` seconds, so a clip starts and ends at
// silence without a click.
void FadeEnds(Signal& signal, double in, double out);

}  // namespace sweetfall::sounds
