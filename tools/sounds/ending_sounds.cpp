// Stars, the end of a level and the panels after it. The numbered families climb: each star of
// the score bar and of the win panel rings higher than the one before, and the flying reward
// icons rise a whole tone per icon.

#include <array>
#include <cmath>

#include "tools/sounds/families.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"
#include "tools/sounds/sequencer.h"

namespace sweetfall::sounds {
namespace {

constexpr std::array kStarNotes{"E6", "G6", "C7"};
constexpr std::array kWinStarRoots{"C5", "E5", "G5"};

// A star of the score bar lighting up.
Signal ScoreStar(Synth& synth, int star) {
  const double hz = NoteHz(kStarNotes[static_cast<std::size_t>(star - 1)]);
  Signal out = Bell(synth, hz, 0.4, 1.0f);
  out.Mix(Bell(synth, hz * 1.5, 0.4, 0.35f), 0.04);
  out.Mix(Whoosh(synth, 0.2, Sweep::Exp(2000.0, 6000.0), 0.25f), 0.0);
  out.Mix(Sparkle(synth, 0.5, 4 + 2 * star, 3500.0, 9000.0, 0.3f), 0.03);
  return out;
}

// A reward icon flying off the panel; `step` raises it a whole tone per step.
Signal StarFlight(Synth& synth, int step) {
  const double ratio = std::exp2(2.0 * step / 12.0);
  Signal out = Whoosh(synth, 0.4, Sweep::Exp(900.0 * ratio, 3600.0 * ratio), 0.8f, 0.5);
  out.Mix(synth.Play(Tone{.pitch = Sweep::Exp(600.0 * ratio, 1500.0 * ratio),
                          .seconds = 0.3,
                          .envelope = {0.03, 0.27, 0.0, 0.0},
                          .gain = 0.35f}),
          0.0);
  out.Mix(Sparkle(synth, 0.4, 4, 3000.0 * ratio, 7000.0 * ratio, 0.2f), 0.05);
  return out;
}

// A star stamped onto the win panel: a thud under a major chord, higher for each star.
Signal WinStar(Synth& synth, int star) {
  const int root = NoteNumber(kWinStarRoots[static_cast<std::size_t>(star - 1)]) + 12;
  Signal out = Thump(synth, Sweep::Exp(180.0, 70.0), 0.2, 0.9f);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.05,
                                .envelope = Struck(0.05, 0.001),
                                .filter = FilterSpec{Pass::Band, 1500.0, 0.8},
                                .gain = 0.4f}),
          0.0);
  for (const int interval : {0, 4, 7, 12})
    out.Mix(Bell(synth, MidiHz(root + interval), 0.5, 0.5f), 0.02);
  out.Mix(Sparkle(synth, 0.6, 6 + 3 * star, 3000.0, 9000.0, 0.3f), 0.04);
  return out;
}

constexpr double kFanfareTempo = 180.0;

// The level is won (the music has stopped for it): a horn fanfare over bells.
Signal Win(Synth& synth) {
  Signal out =
      RenderPhrase(synth, Brass, ParseNotes("C5:0.5 E5:0.5 G5:0.5 C6+E5+G5:2"), kFanfareTempo);
  out.Mix(RenderPhrase(synth, Bell, ParseNotes("-:1.5 C6+E6+G6:2"), kFanfareTempo), 0.0, 0.6f);
  out.Mix(RenderPhrase(synth, Marimba, ParseNotes("-:1.5 C4+G4+C5:2"), kFanfareTempo), 0.0, 0.4f);
  out.Mix(Sparkle(synth, 0.7, 14, 3000.0, 9000.0, 0.35f), 0.5);
  return out;
}

// The crown on the play button: a regal rise to a two-note call.
Signal Crown(Synth& synth) {
  Signal out = Whoosh(synth, 0.4, Sweep::Exp(600.0, 5000.0), 0.6f, 0.8);
  out.Mix(RenderPhrase(synth, Brass, ParseNotes("G5:0.5 C6+G5:2"), kFanfareTempo), 0.3);
  out.Mix(RenderPhrase(synth, Bell, ParseNotes("G6:0.5 C7+E6:2"), kFanfareTempo), 0.3, 0.5f);
  out.Mix(Sparkle(synth, 0.6, 12, 3000.0, 9000.0, 0.35f), 0.4);
  return out;
}

// A muted horn whose pitch wavers: for the falling "wah-wah" of a lost level.
Signal SadHorn(Synth& synth, double hz, double seconds, float velocity) {
  Signal out = synth.Play(Tone{.wave = Wave::Saw,
                               .pitch = Sweep::Exp(hz, hz * 0.97),
                               .seconds = seconds,
                               .envelope = {0.04, 0.2, 0.7, 0.12},
                               .gain = velocity,
                               .vibratoHz = 5.0,
                               .vibratoCents = 25.0});
  ApplyFilter(out, {Pass::Low, Sweep::Exp(350.0, 1400.0, 0.5), 2.0});
  return out;
}

Signal Lose(Synth& synth) {
  return RenderPhrase(synth, SadHorn, ParseNotes("G4:0.75 F#4:0.75 F4:0.75 E4:2"), 200.0);
}

// A crowd cheering: voices singing "ah" on rising pitches, clapping, and party glitter.
Signal Cheer(Synth& synth) {
  constexpr int kVoices = 14;
  constexpr int kClaps = 16;
  constexpr double kLength = 1.3;
  Signal voices = synth.Silence(kLength);
  for (int i = 0; i < kVoices; ++i) {
    const double hz = PitchBetween(synth, 180.0, 420.0);
    const double seconds = Between(synth, 0.5, 0.8);
    voices.Mix(synth.Play(Tone{.wave = Wave::Saw,
                               .pitch = Sweep::Exp(hz, hz * 1.25, 0.5),
                               .seconds = seconds,
                               .envelope = {0.08, 0.4, 0.5, 0.3},
                               .gain = 0.5f,
                               .vibratoHz = Between(synth, 5.0, 7.0),
                               .vibratoCents = 30.0}),
               Between(synth, 0.0, 0.15));
  }
  // The vowel "ah": two formants.
  Signal out = voices;
  ApplyFilter(out, {Pass::Band, 750.0, 2.5});
  ApplyFilter(voices, {Pass::Band, 1200.0, 2.5});
  out.Mix(voices, 0.0, 0.6f);
  for (int i = 0; i < kClaps; ++i) {
    out.Mix(Clap(synth, 0.0, 0.1, 1.0f), Between(synth, 0.05, kLength - 0.2),
            static_cast<float>(Between(synth, 0.2, 0.45)));
  }
  out.Mix(Sparkle(synth, 1.0, 12, 3000.0, 9000.0, 0.25f), 0.1);
  return out;
}

}  // namespace

void AddEndingSounds(RecipeBook& book) {
  book.AddEffects("ui_star_", 1, 3, ScoreStar);
  // The unnumbered flight is the family's plainest member, below the numbered ones.
  book.AddEffect("ui_star_fly", [](Synth& synth) { return StarFlight(synth, -2); });
  book.AddEffects("ui_star_fly", 0, 3, StarFlight);
  book.AddEffects("ui_win_star_", 1, 3, WinStar);
  book.AddEffect("ui_win", Win);
  book.AddEffect("ui_win_crown", Crown);
  book.AddEffect("ui_lose", Lose);
  book.AddEffect("cheer", Cheer);
}

}  // namespace sweetfall::sounds
