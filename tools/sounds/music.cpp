// The two background loops. Both are written as a chord chart, a melody and a few parts that
// follow the chart, and rendered as seamless stereo loops.
//
// "music_map" (the level map): F major, 92 beats a minute, 16 bars (about 42 s). Unhurried: a
//   marimba tune with bell sparkle over a harp arpeggio, a soft pad, a round bass, a shaker
//   and a gentle pulse.
// "music_level" (a level being played): G major, 120 beats a minute, 24 bars in three sections
//   A B A' (48 s). Bouncy: a whistled lead doubled by a plucked string, off-beat marimba
//   chords, a walking bass, bells over the B section, kick, clap and hi-hat.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "tools/sounds/accompaniment.h"
#include "tools/sounds/families.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"
#include "tools/sounds/sequencer.h"

namespace sweetfall::sounds {
namespace {

Phrase Bars(std::initializer_list<std::string_view> bars) {
  Phrase phrase;
  for (const std::string_view bar : bars) phrase = Then(std::move(phrase), ParseNotes(bar));
  return phrase;
}

Phrase Rest(double beats) {
  Phrase rest;
  rest.beats = beats;
  return rest;
}

Clip MapMusic(Synth& synth) {
  constexpr double kTempo = 92.0;
  const std::vector<Chord> chords = ParseChords("F Dm Bb C F Am Bb C Dm Bb F C Bb C F C");
  const double beats = kBeatsPerBar * static_cast<double>(chords.size());
  const Phrase melody = Bars({
      "A4:1 C5:0.5 A4:0.5 F4:1 G4:1",
      "A4:1.5 F4:0.5 D4:2",
      "D5:1 C5:0.5 Bb4:0.5 F4:1 Bb4:1",
      "C5:3 -:1",
      "A4:0.5 Bb4:0.5 C5:1 F5:1 C5:1",
      "E5:1.5 C5:0.5 A4:2",
      "Bb4:1 D5:1 F5:1 D5:1",
      "E5:1 D5:0.5 C5:0.5 G4:2",
      "F5:1.5 E5:0.5 D5:1 A4:1",
      "Bb4:1 D5:1 C5:2",
      "A4:0.5 C5:0.5 F5:1 E5:0.5 F5:0.5 A5:1",
      "G5:2 E5:1 C5:1",
      "D5:1 F5:1 Bb4:1 D5:1",
      "E5:1.5 D5:0.5 C5:1 Bb4:1",
      "A4:1 C5:1 F4:1 A4:1",
      "G4:2 E4:1 -:1",
  });
  constexpr std::array<Hit, 1> kHeld{{{0.0, 4.0, Hit::kChord}}};
  constexpr std::array<Hit, 2> kRootFifth{{{0.0, 1.5, 0}, {2.0, 1.5, 2}}};
  constexpr std::array<Hit, 8> kUpDown{{{0.0, 0.5, 0},
                                        {0.5, 0.5, 1},
                                        {1.0, 0.5, 2},
                                        {1.5, 0.5, 3},
                                        {2.0, 0.5, 4},
                                        {2.5, 0.5, 3},
                                        {3.0, 0.5, 2},
                                        {3.5, 0.5, 1}}};
  const std::array<Part, 7> parts{{
      {Marimba, melody, 0.9f, 0.15f, 0.25f},
      {Bell, Transpose(melody, 12), 0.12f, 0.3f, 0.3f},
      {Pluck, Accompany(chords, kUpDown, NoteNumber("F3")), 0.28f, -0.4f, 0.2f},
      {Pad, Accompany(chords, kHeld, NoteNumber("F3")), 0.3f, 0.0f, 0.0f},
      {Bass, Accompany(chords, kRootFifth, NoteNumber("F2")), 0.55f, 0.0f, 0.0f},
      {Shaker, ParseNotes("x:0.5 x x x x x x x"), 0.1f, 0.35f, 0.0f},
      {Kick, ParseNotes("x:2 x:2"), 0.25f, 0.0f, 0.0f},
  }};
  return RenderLoop(synth, parts, kTempo, beats, {.beats = 0.75, .feedback = 0.3f, .repeats = 6});
}

Clip LevelMusic(Synth& synth) {
  constexpr double kTempo = 120.0;
  constexpr double kSectionBeats = 32.0;
  const std::vector<Chord> chords = ParseChords(
      "G Em C D G Em Am D "
      "C D Bm Em C D G D "
      "G Em C D G C Am D");
  const double beats = kBeatsPerBar * static_cast<double>(chords.size());
  const std::initializer_list<std::string_view> opening = {
      "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1", "E5:1.5 D5:0.5 B4:1 G4:1",
      "C5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:1 E5:1", "D5:2 F#5:1 -:1"};
  const Phrase a =
      Then(Bars(opening), Bars({"B4:0.5 D5:0.5 G5:0.5 D5:0.5 B4:1 D5:1", "G5:1 F#5:0.5 E5:0.5 B4:2",
                                "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1", "D5:1 F#5:1 A5:1 F#5:1"}));
  const Phrase b =
      Bars({"E5:1.5 G5:0.5 E5:1 C5:1", "F#5:1.5 A5:0.5 F#5:1 D5:1", "B4:1 D5:1 F#5:1 D5:1",
            "G5:2 E5:1 B4:1", "C5:0.5 D5:0.5 E5:1 G5:1 E5:1", "F#5:0.5 E5:0.5 D5:1 A4:1 D5:1",
            "B4:1 D5:1 G5:1.5 F#5:0.5", "E5:1 D5:1 A4:2"});
  const Phrase closing =
      Then(Bars(opening),
           Bars({"G5:1 D5:0.5 B4:0.5 G4:1 B4:1", "C5:1 E5:0.5 G5:0.5 C6:1 G5:1",
                 "A5:1 G5:0.5 E5:0.5 C5:1 E5:1", "D5:1 A4:0.5 B4:0.5 C5:0.5 B4:0.5 A4:1"}));
  const Phrase melody = Then(Then(a, b), closing);
  const Phrase bells = Then(Then(Rest(kSectionBeats), Transpose(b, 12)), Rest(kSectionBeats));

  constexpr std::array<Hit, 1> kHeld{{{0.0, 4.0, Hit::kChord}}};
  constexpr std::array<Hit, 4> kOffBeats{{{0.5, 0.25, Hit::kChord},
                                          {1.5, 0.25, Hit::kChord},
                                          {2.5, 0.25, Hit::kChord},
                                          {3.5, 0.25, Hit::kChord}}};
  constexpr std::array<Hit, 5> kWalking{
      {{0.0, 0.75, 0}, {1.5, 0.5, 2}, {2.0, 0.75, 0}, {3.0, 0.5, 3}, {3.5, 0.5, 2}}};
  const std::array<Part, 10> parts{{
      {Lead, melody, 0.5f, 0.0f, 0.2f},
      {Pluck, melody, 0.35f, 0.2f, 0.1f},
      {Bell, bells, 0.15f, -0.25f, 0.3f},
      {Marimba, Accompany(chords, kOffBeats, NoteNumber("G3")), 0.3f, -0.3f, 0.1f},
      {Pad, Accompany(chords, kHeld, NoteNumber("G3")), 0.12f, 0.0f, 0.0f},
      {Bass, Accompany(chords, kWalking, NoteNumber("E2")), 0.6f, 0.0f, 0.0f},
      {Kick, ParseNotes("x:1 -:1 x:0.5 x:0.5 -:1"), 0.5f, 0.0f, 0.0f},
      {Clap, ParseNotes("-:1 x:1 -:1 x:1"), 0.22f, 0.0f, 0.05f},
      {HiHat, ParseNotes("x:0.5 x x x x x x x"), 0.1f, 0.25f, 0.0f},
      {Shaker,
       ParseNotes(
           "-:0.25 x:0.25 -:0.5 -:0.25 x:0.25 -:0.5 -:0.25 x:0.25 -:0.5 -:0.25 x:0.25 -:0.5"),
       0.06f, -0.35f, 0.0f},
  }};
  return RenderLoop(synth, parts, kTempo, beats, {.beats = 0.75, .feedback = 0.3f, .repeats = 6});
}

}  // namespace

void AddMusicLoops(RecipeBook& book) {
  book.Add("music_map", MapMusic);
  book.Add("music_level", LevelMusic);
}

}  // namespace sweetfall::sounds
