/*
 * Turns note text into timed phrases and renders them to sound. Positions and lengths stay in
 * beats until rendering, where the tempo turns them into seconds. A phrase's `beats` carries its
 * length through the steps: ParseNotes adds it up, Then offsets the second phrase by it, and
 * RenderLoop spaces the repeats with it. RenderPhrase lets its signal grow for notes that ring on,
 * while RenderLoop keeps a fixed length and wraps them.
 */
#include "tools/sounds/sequencer.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/sounds/pitch.h"

namespace sweetfall::sounds {
namespace {

double ParseBeats(std::string_view text, std::string_view token) {
  double beats = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
  // The whole text must be used up, so "1x" fails, and the negated test turns away NaN as well as
  // zero and negative lengths.
  if (error != std::errc() || end != text.data() + text.size() || !(beats > 0.0)) {
    throw std::invalid_argument("bad length in note \"" + std::string(token) + "\"");
  }
  return beats;
}

double BeatsToSeconds(double beats, double bpm) { return beats * 60.0 / bpm; }

}  // namespace

float MetricVelocity(double beat) {
  constexpr double kTolerance = 1e-6;
  const double inBar = std::fmod(beat, kBeatsPerBar);
  // Added-up lengths can land just short of a bar line, so 3.9999999 still counts as a first beat.
  // Beat 5 goes on to give 0.85 and beat 5.5 gives 0.7.
  if (inBar < kTolerance || kBeatsPerBar - inBar < kTolerance) return 1.0f;
  const double offBeat = beat - std::round(beat);
  return std::abs(offBeat) < kTolerance ? 0.85f : 0.7f;
}

Phrase ParseNotes(std::string_view text) {
  Phrase phrase;
  double length = 1.0;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::string_view token = text.substr(0, text.find(' '));
    text.remove_prefix(token.size());

    const std::size_t colon = token.find(':');
    std::string_view pitches = token.substr(0, colon);
    if (colon != std::string_view::npos) length = ParseBeats(token.substr(colon + 1), token);
    if (pitches != "-") {
      const float velocity = MetricVelocity(phrase.beats);
      while (true) {
        const std::string_view pitch = pitches.substr(0, pitches.find('+'));
        const double hz = pitch == "x" ? 0.0 : NoteHz(pitch);
        // The notes of a chord share one start, as phrase.beats moves on only after the whole
        // token.
        phrase.notes.push_back({phrase.beats, length, hz, velocity});
        if (pitch.size() == pitches.size()) break;
        pitches.remove_prefix(pitch.size() + 1);
      }
    }
    phrase.beats += length;
  }
  return phrase;
}

Phrase Then(Phrase first, const Phrase& second) {
  for (Note note : second.notes) {
    note.beat += first.beats;
    first.notes.push_back(note);
  }
  first.beats += second.beats;
  return first;
}

Phrase Transpose(Phrase phrase, int semitones) {
  const double ratio = std::exp2(semitones / 12.0);
  for (Note& note : phrase.notes) note.hz *= ratio;
  return phrase;
}

Signal RenderPhrase(Synth& synth, const Instrument& instrument, const Phrase& phrase, double bpm) {
  Signal out = synth.Silence(BeatsToSeconds(phrase.beats, bpm));
  for (const Note& note : phrase.notes) {
    out.Mix(instrument(synth, note.hz, BeatsToSeconds(note.beats, bpm), note.velocity),
            BeatsToSeconds(note.beat, bpm));
  }
  return out;
}

Clip RenderLoop(Synth& synth, std::span<const Part> parts, double bpm, double loopBeats,
                const EchoSettings& echo) {
  const double loopSeconds = BeatsToSeconds(loopBeats, bpm);
  Signal left = synth.Silence(loopSeconds);
  Signal right = synth.Silence(loopSeconds);
  Signal send = synth.Silence(loopSeconds);
  for (const Part& part : parts) {
    const double repeats = loopBeats / part.phrase.beats;
    // The ratio must be whole within a small tolerance: 4 beats in a loop of 64 play 16 times,
    // while 5 beats give 12.8 and throw.
    if (part.phrase.beats <= 0.0 || std::abs(repeats - std::round(repeats)) > 1e-9) {
      throw std::invalid_argument("a part of " + std::to_string(part.phrase.beats) +
                                  " beats does not fill a loop of " + std::to_string(loopBeats));
    }
    Signal bus = synth.Silence(loopSeconds);
    for (int r = 0; r < static_cast<int>(std::round(repeats)); ++r) {
      for (const Note& note : part.phrase.notes) {
        const double at = BeatsToSeconds(r * part.phrase.beats + note.beat, bpm);
        bus.MixWrapped(
            part.instrument(synth, note.hz, BeatsToSeconds(note.beats, bpm), note.velocity), at);
      }
    }
    // Constant-power pan: the part is as loud in the middle as at either side.
    const double angle = (part.pan + 1.0) * std::numbers::pi / 4.0;
    left.Mix(bus, 0.0, part.gain * static_cast<float>(std::cos(angle)));
    right.Mix(bus, 0.0, part.gain * static_cast<float>(std::sin(angle)));
    // The send takes the part before panning, so an echo's side depends on its number and not on
    // the part's pan.
    send.Mix(bus, 0.0, part.gain * part.echo);
  }
  float level = 1.0f;
  // Each repeat mixes the same send, so `level` alone makes the echoes die away. With 0.75 beats
  // and a feedback of 0.3, the first comes on the right at beat 0.75 with level 0.3, the second on
  // the left at beat 1.5 with 0.09.
  for (int k = 1; k <= echo.repeats; ++k) {
    level *= echo.feedback;
    (k % 2 == 1 ? right : left).MixWrapped(send, BeatsToSeconds(k * echo.beats, bpm), level);
  }
  return Clip::Loop(std::move(left), std::move(right));
}

}  // namespace sweetfall::sounds
