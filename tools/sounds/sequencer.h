#pragma once
// A tiny sequencer: phrases of notes written as text, instruments that play one note, and the
// two ways to render them: a phrase once (jingles, with its tail ringing out) and a set of
// parts as a seamless stereo loop (music).

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/sounds/clip.h"
#include "tools/sounds/signal.h"
#include "tools/sounds/synth.h"

namespace sweetfall::sounds {

inline constexpr double kBeatsPerBar = 4.0;

struct Note {
  double beat = 0.0;   // start, in beats from the phrase's start
  double beats = 1.0;  // length in beats
  double hz = 0.0;     // 0 for an unpitched hit
  float velocity = 1.0f;
};

struct Phrase {
  std::vector<Note> notes;
  double beats = 0.0;  // the phrase's length, rests included
};

// The velocity of a note starting at `beat`, from the metre of four beats to the bar: 1 on the
// bar's first beat, 0.85 on the other beats, 0.7 between them.
float MetricVelocity(double beat);

// Notes in order, separated by spaces: "C5:1 E5:0.5 G5 -:2 C4+E4+G4:4 x:0.5". A token is a
// note name (pitch.h), several joined by "+" (a chord), "x" (an unpitched hit) or "-" (a rest),
// optionally followed by ":" and a length in beats; without one it keeps the previous token's
// length (1 at the start). Velocity follows the metre of four beats to the bar: 1 on the bar's
// first beat, 0.85 on the other beats, 0.7 between them. Throws std::invalid_argument naming
// the bad token.
Phrase ParseNotes(std::string_view text);

// `second` after `first`.
Phrase Then(Phrase first, const Phrase& second);
// `phrase` moved by `semitones`; unpitched hits stay as they are.
Phrase Transpose(Phrase phrase, int semitones);

// Plays one note of pitch `hz` (0 for an unpitched hit), held `seconds`, at `velocity` (0..1).
// The sound may ring on past `seconds`.
using Instrument = std::function<Signal(Synth&, double hz, double seconds, float velocity)>;

struct Part {
  Instrument instrument;
  Phrase phrase;
  float gain = 1.0f;
  float pan = 0.0f;   // -1 left, 0 centre, 1 right
  float echo = 0.0f;  // how much of the part feeds the loop's ping-pong echo
};

struct EchoSettings {
  double beats = 0.75;  // delay between repeats
  float feedback = 0.35f;
  int repeats = 6;
};

// The phrase at `bpm`, mono, as long as the phrase plus whatever rings on after it.
Signal RenderPhrase(Synth& synth, const Instrument& instrument, const Phrase& phrase, double bpm);

// A stereo loop `loopBeats` long at `bpm`. Each part's phrase repeats to fill the loop (its
// length must divide the loop's, std::invalid_argument otherwise); sound ringing past the end
// and the echoes wrap round to the start, so the loop joins without a seam.
Clip RenderLoop(Synth& synth, std::span<const Part> parts, double bpm, double loopBeats,
                const EchoSettings& echo = {});

}  // namespace sweetfall::sounds
