/*
 * Converts note names to MIDI numbers and those to hertz.
 */
#include "tools/sounds/pitch.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sweetfall::sounds {

double MidiHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

int NoteNumber(std::string_view name) {
  // Semitones above C of the letters A to G.
  constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};
  const auto fail = [&]() -> int {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note name");
  };
  if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return fail();
  int semitone = kLetters[static_cast<std::size_t>(name.front() - 'A')];
  std::size_t at = 1;
  // The octave digit belongs to the letter, so "Cb4" is 60 - 1 = 59, the same as "B3".
  if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one digit must remain; "C#" fails on the size test before name[at] is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return fail();
  return 12 * (name[at] - '0' + 1) + semitone;
}

}  // namespace sweetfall::sounds
