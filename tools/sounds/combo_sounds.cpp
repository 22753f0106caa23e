// The combo ladder and the praise words. combo_sound1..12 climb the C major scale from C5, one
// step per match in the move, and grow brighter as they climb. The praise words ("good" for 3
// or 4 matches up to "unbelievable" for 10 or more) are jingles of rising grandeur.

#include <array>

#include "tools/sounds/families.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"
#include "tools/sounds/sequencer.h"

namespace sweetfall::sounds {
namespace {

constexpr int kComboSteps = 12;

// Semitones above C5 of the major scale's steps.
constexpr std::array<int, kComboSteps> kScaleSteps{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};

Signal ComboStep(Synth& synth, int step) {
  const double hz = MidiHz(NoteNumber("C5") + kScaleSteps[static_cast<std::size_t>(step - 1)]);
  const float brightness = static_cast<float>(step) / kComboSteps;
  Signal out = Marimba(synth, hz, 0.3, 1.0f);
  out.Mix(Bell(synth, 2.0 * hz, 0.3, 0.2f + 0.4f * brightness), 0.0);
  if (step > kComboSteps / 2)
    out.Mix(Sparkle(synth, 0.3, step - kComboSteps / 2, 3.0 * hz, 6.0 * hz, 0.2f), 0.02);
  return out;
}

struct Praise {
  const char* clip;
  const char* horn;   // the tune, on a soft horn
  const char* bells;  // what the bells ring with it
  int glitter;        // sparkles over the end
};

constexpr double kPraiseTempo = 200.0;

const std::array<Praise, 4> kPraise{{
    {"good", "G5:0.5 C6:1.5", "-:0.5 C6+E6:1.5", 0},
    {"great", "E5:0.5 G5:0.5 C6:2", "-:1 C6+E6+G6:2", 5},
    {"perfect", "C5:0.5 E5:0.5 G5:0.5 C6:2.5", "-:1.5 C6+E6+G6:2.5", 10},
    {"unbelievable", "C5:0.33 E5:0.33 G5:0.34 C6:0.33 E6:0.33 G6:0.34 C6+E6+G6:2.5",
     "-:0.33 E6:0.33 G6:0.34 C7:0.33 E7:0.33 G7:0.34 C7+G6:2.5", 18},
}};

Signal PraiseJingle(Synth& synth, const Praise& praise) {
  Signal out = RenderPhrase(synth, Brass, ParseNotes(praise.horn), kPraiseTempo);
  out.Mix(RenderPhrase(synth, Bell, ParseNotes(praise.bells), kPraiseTempo), 0.0, 0.6f);
  if (praise.glitter > 0) {
    out.Mix(Sparkle(synth, 0.6, praise.glitter, 3000.0, 9000.0, 0.35f), out.seconds() * 0.3);
  }
  return out;
}

}  // namespace

void AddComboSounds(RecipeBook& book) {
  book.AddEffects("combo_sound", 1, kComboSteps, ComboStep);
  for (const Praise& praise : kPraise) {
    book.AddEffect(praise.clip, [&praise](Synth& synth) { return PraiseJingle(synth, praise); });
  }
}

}  // namespace sweetfall::sounds
