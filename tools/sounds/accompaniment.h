#pragma once
// Accompaniment from a chord chart: one chord per bar, and a one-bar rhythm that says which
// chord tones sound when. The same rhythm over a chart gives a bass line, an arpeggio or chord
// stabs that follow the harmony without writing every note.

#include <span>
#include <string_view>
#include <vector>

#include "tools/sounds/sequencer.h"

namespace sweetfall::sounds {

struct Chord {
  int root = 0;  // pitch class, 0 = C
  bool minor = false;
};

// "G Em C D": chord symbols (a note letter, optional "#" or "b", optional "m") separated by
// spaces. Throws std::invalid_argument naming a bad symbol.
std::vector<Chord> ParseChords(std::string_view chart);

struct Hit {
  // Plays the whole triad, each tone placed in the octave above the register's lowest note, so
  // successive chords move by small steps.
  static constexpr int kChord = -1;

  double beat = 0.0;  // within the bar
  double beats = 1.0;
  int tone = 0;  // 0 root, 1 third, 2 fifth, 3 root an octave up, ...; or kChord
};

// Every bar of `chords` played with `rhythm`. The root sits in the octave from `lowest` (a MIDI
// note) up; the other tones are counted up from it.
Phrase Accompany(std::span<const Chord> chords, std::span<const Hit> rhythm, int lowest);

}  // namespace sweetfall::sounds
