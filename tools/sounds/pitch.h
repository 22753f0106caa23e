#pragma once
// Note names and pitches in equal temperament, A4 = 440 Hz (MIDI note 69).

#include <string_view>

namespace sweetfall::sounds {

double MidiHz(double midiNote);

// "C4" (60), "F#5", "Bb3": a letter A to G, an optional "#" or "b", an octave from 0 to 9.
// Throws std::invalid_argument naming the text when it is not a note name.
int NoteNumber(std::string_view name);

inline double NoteHz(std::string_view name) { return MidiHz(NoteNumber(name)); }

}  // namespace sweetfall::sounds
