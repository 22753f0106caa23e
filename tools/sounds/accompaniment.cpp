/*
 * Turns chord symbols into pitch classes, then lays a one-bar rhythm over each chord to make a
 * phrase of timed notes. ParseChords supplies the chords that Accompany voices from a lowest note
 * upwards.
 */
#include "tools/sounds/accompaniment.h"

#include <array>
#include <stdexcept>
#include <string>

#include "tools/sounds/pitch.h"

namespace sweetfall::sounds {
namespace {

// The first MIDI note at or above `lowest` with pitch class `pitchClass`.
int Above(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

std::array<int, 3> Intervals(const Chord& chord) { return {0, chord.minor ? 3 : 4, 7}; }

}  // namespace

std::vector<Chord> ParseChords(std::string_view chart) {
  std::vector<Chord> chords;
  while (!chart.empty()) {
    const std::size_t start = chart.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    chart.remove_prefix(start);
    std::string_view symbol = chart.substr(0, chart.find(' '));
    chart.remove_prefix(symbol.size());
    // The length check keeps a lone "m" whole, so it is looked up as a note name rather than as an
    // empty one.
    const bool minor = symbol.size() > 1 && symbol.back() == 'm';
    if (minor) symbol.remove_suffix(1);
    try {
      // The octave is there only to complete a note name; % 12 removes it again, so "Em" becomes
      // class 4, minor.
      chords.push_back({NoteNumber(std::string(symbol) + "4") % 12, minor});
    } catch (const std::invalid_argument&) {
      throw std::invalid_argument("\"" + std::string(symbol) + "\" is not a chord");
    }
  }
  return chords;
}

Phrase Accompany(std::span<const Chord> chords, std::span<const Hit> rhythm, int lowest) {
  Phrase phrase;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& chord = chords[bar];
    const int root = Above(lowest, chord.root);
    const std::array<int, 3> intervals = Intervals(chord);
    const double barStart = kBeatsPerBar * static_cast<double>(bar);
    for (const Hit& hit : rhythm) {
      const double beat = barStart + hit.beat;
      const float velocity = MetricVelocity(beat);
      if (hit.tone == Hit::kChord) {
        for (const int interval : intervals) {
          // Each tone is folded into the octave by itself: G major above 48 gives 55, 59 and 50.
          phrase.notes.push_back(
              {beat, hit.beats, MidiHz(Above(lowest, chord.root + interval)), velocity});
        }
      } else {
        const auto tone = static_cast<std::size_t>(hit.tone);
        // Tone 4 is the third (4 % 3 = 1) one octave up (4 / 3 = 1): 64 for C major from 48. Tones
        // other than kChord must not be negative.
        const int note = root + intervals[tone % 3] + 12 * static_cast<int>(tone / 3);
        phrase.notes.push_back({beat, hit.beats, MidiHz(note), velocity});
      }
    }
  }
  phrase.beats = kBeatsPerBar * static_cast<double>(chords.size());
  return phrase;
}

}  // namespace sweetfall::sounds
