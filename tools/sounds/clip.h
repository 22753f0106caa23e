#pragma once
// A finished sound as the game receives it: one channel (effects) or two (music), and whether
// it is a loop. Finish() makes it ready to write: an effect loses the tail where it has died
// away below kTailDb of its peak and gets short fades at both ends; a loop is left whole (its
// end runs straight into its start). Both are then scaled so the loudest sample sits at
// kPeakDb.

#include <vector>

#include "tools/sounds/signal.h"

namespace sweetfall::sounds {

inline constexpr double kPeakDb = -3.0;
inline constexpr double kTailDb = -50.0;
inline constexpr double kFadeInSeconds = 0.002;
inline constexpr double kFadeOutSeconds = 0.02;

struct Clip {
  std::vector<Signal> channels;  // all of one rate and length
  bool loops = false;

  static Clip Effect(Signal mono) { return {{std::move(mono)}, false}; }
  static Clip Loop(Signal left, Signal right) {
    return {{std::move(left), std::move(right)}, true};
  }

  double seconds() const { return channels.empty() ? 0.0 : channels.front().seconds(); }
};

// Throws std::logic_error for a clip without channels, with channels of different lengths or
// rates, or with nothing but silence.
void Finish(Clip& clip);

}  // namespace sweetfall::sounds
