// Special candies firing, the colour bomb and the boosters. These are the loudest moments of a
// move, but each stays under a second: a chain of specials fires several within one second.

#include <array>
#include <cmath>

#include "tools/sounds/families.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/impact.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"

namespace sweetfall::sounds {
namespace {

// A row or column beam: a falling zap with a rush of air and a little weight.
Signal LineBlast(Synth& synth) {
  Signal out = Zap(synth, Sweep::Exp(2400.0, 160.0, 0.7), 0.38);
  out.Mix(Whoosh(synth, 0.35, Sweep::Exp(4000.0, 800.0), 0.6f, 0.1), 0.0);
  out.Mix(Thump(synth, Sweep::Exp(160.0, 60.0), 0.2, 0.5f), 0.0);
  return out;
}

// Two beams at once (a line special swapped with a line or area special).
Signal DoubleLineBlast(Synth& synth) {
  Signal out = Zap(synth, Sweep::Exp(3000.0, 140.0, 0.7), 0.55);
  out.Mix(Zap(synth, Sweep::Exp(2200.0, 110.0, 0.7), 0.5), 0.06);
  out.Mix(Boom(synth, 0.45), 0.0, 0.5f);
  out.Mix(Whoosh(synth, 0.5, Sweep::Exp(5000.0, 700.0), 0.5f, 0.1), 0.0);
  return out;
}

// An area blast; `weight` 1 for a wrapped candy, more for the bigger combination blast.
Signal AreaBlast(Synth& synth, double weight) {
  Signal out = Boom(synth, 0.6 * weight, weight);
  out.Mix(Sparkle(synth, 0.35 * weight, static_cast<int>(8 * weight), 300.0, 1200.0, 0.25f), 0.02);
  if (weight > 1.0) out.Mix(Boom(synth, 0.5 * weight, 0.8 * weight), 0.08, 0.7f);
  return out;
}

// The colour bomb being made: a shimmering rise into a bright arpeggio.
Signal BombMade(Synth& synth) {
  const std::array hz{NoteHz("C6"), NoteHz("E6"), NoteHz("G6"), NoteHz("C7")};
  Signal out = synth.Play(Tone{.pitch = Sweep::Exp(400.0, 2400.0),
                               .seconds = 0.45,
                               .envelope = {0.05, 0.3, 0.5, 0.05},
                               .gain = 0.4f,
                               .tremoloHz = 20.0,
                               .tremoloDepth = 0.5});
  out.Mix(Arpeggio(synth, Bell, hz, 0.08, 0.4), 0.3);
  out.Mix(Sparkle(synth, 0.9, 14, 2500.0, 9000.0, 0.35f), 0.0);
  return out;
}

// One line launched from the bomb to a target; they go out 0.05 s apart, so this is a zing.
Signal BombLine(Synth& synth) {
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(1400.0, 3400.0, 0.6), 0.1, 0.8f);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.06,
                                .envelope = Struck(0.06, 0.002),
                                .filter = FilterSpec{Pass::High, 6000.0, 0.7},
                                .gain = 0.25f}),
          0.0);
  return out;
}

// Every line has landed (or two bombs met): a deep rising rush into a chord.
Signal BombDouble(Synth& synth) {
  Signal out = Whoosh(synth, 0.7, Sweep::Exp(300.0, 3000.0), 0.8f, 0.7);
  Signal rise = synth.Play(Tone{.wave = Wave::Saw,
                                .pitch = Sweep::Exp(110.0, 440.0),
                                .seconds = 0.65,
                                .envelope = {0.3, 0.35, 0.0, 0.0},
                                .gain = 0.5f});
  ApplyFilter(rise, {Pass::Low, Sweep::Exp(300.0, 3000.0), 1.2});
  out.Mix(rise, 0.0);
  for (const char* note : {"C6", "E6", "G6"}) out.Mix(Bell(synth, NoteHz(note), 0.5, 0.6f), 0.62);
  return out;
}

// The colour bomb going off: a blast in a shower of glitter.
Signal BombBlast(Synth& synth) {
  Signal out = Boom(synth, 0.85, 1.2);
  out.Mix(Sparkle(synth, 1.0, 24, 2000.0, 9000.0, 0.5f), 0.02);
  out.Mix(Zap(synth, Sweep::Exp(1800.0, 200.0, 0.8), 0.5, 0.4f), 0.0);
  return out;
}

// The colour bomb trembling before it fires.
Signal BombShake(Synth& synth) {
  Signal out = synth.Play(Tone{.wave = Wave::SoftSquare,
                               .pitch = 330.0,
                               .seconds = 0.5,
                               .envelope = {0.05, 0.2, 0.7, 0.08},
                               .gain = 0.6f,
                               .vibratoHz = 14.0,
                               .vibratoCents = 90.0,
                               .tremoloHz = 14.0,
                               .tremoloDepth = 0.6});
  ApplyFilter(out, {Pass::Low, 1800.0, 0.8});
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.5,
                                .envelope = {0.05, 0.3, 0.5, 0.08},
                                .filter = FilterSpec{Pass::Low, 300.0, 0.8},
                                .gain = 0.6f}),
          0.0);
  return out;
}

// Two specials drawn together: they grow for half a second, the sound rises with them.
Signal SpecialsJoin(Synth& synth) {
  Signal out = synth.Play(Tone{.wave = Wave::Saw,
                               .pitch = Sweep::Exp(180.0, 720.0),
                               .seconds = 0.48,
                               .envelope = {0.35, 0.13, 0.0, 0.0},
                               .gain = 0.6f});
  ApplyFilter(out, {Pass::Low, Sweep::Exp(400.0, 4000.0), 1.4});
  out.Mix(Whoosh(synth, 0.5, Sweep::Exp(600.0, 4000.0), 0.5f, 0.9), 0.0);
  out.Mix(Bell(synth, NoteHz("C7"), 0.3, 0.6f), 0.46);
  return out;
}

// The board shaking: a short low rumble.
Signal Rumble(Synth& synth) {
  Signal out = synth.Play(Tone{.pitch = 55.0,
                               .seconds = 0.45,
                               .envelope = {0.03, 0.42, 0.0, 0.0},
                               .vibratoHz = 9.0,
                               .vibratoCents = 60.0,
                               .tremoloHz = 11.0,
                               .tremoloDepth = 0.5});
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.45,
                                .envelope = {0.02, 0.43, 0.0, 0.0},
                                .filter = FilterSpec{Pass::Low, 350.0, 0.8},
                                .gain = 0.9f}),
          0.0);
  return out;
}

// The hammer: a swing through the air, then a knock that the piece waits 1.2 s to feel.
Signal Hammer(Synth& synth) {
  Signal out = Whoosh(synth, 0.3, Sweep::Exp(500.0, 2200.0), 0.6f, 0.8);
  out.Mix(Impact(synth, materials::kCrate, Blow::Crack), 0.3);
  out.Mix(Thump(synth, Sweep::Exp(200.0, 60.0), 0.25, 0.8f), 0.3);
  out.Mix(Sparkle(synth, 0.35, 5, 2500.0, 6000.0, 0.2f), 0.32);
  return out;
}

// The glove taking hold of a piece: a little pop with a rustle.
Signal GloveTake(Synth& synth) {
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(380.0, 760.0), 0.1, 0.8f);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.08,
                                .envelope = Struck(0.08, 0.01),
                                .filter = FilterSpec{Pass::Band, 3000.0, 0.8},
                                .gain = 0.3f}),
          0.0);
  return out;
}

// The glove swapping two pieces: a swoosh there and back.
Signal GloveSwap(Synth& synth) {
  Signal out = Whoosh(synth, 0.3, Sweep::Exp(600.0, 2800.0), 0.7f);
  out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(500.0, 1000.0), 0.1, 0.5f), 0.05);
  out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(1000.0, 500.0), 0.1, 0.5f), 0.2);
  return out;
}

// The brush sweeping a line: bristles are overlapping grains of hiss rising in pitch.
Signal Brush(Synth& synth) {
  constexpr int kStrokes = 6;
  Signal out = synth.Silence(0.0);
  for (int i = 0; i < kStrokes; ++i) {
    const double centre = 1500.0 * std::pow(4.0, static_cast<double>(i) / kStrokes);
    out.Mix(Whoosh(synth, 0.09, Sweep::Exp(centre, centre * 1.3), 1.0f, 0.3), 0.045 * i,
            static_cast<float>(Between(synth, 0.6, 1.0)));
  }
  return out;
}

}  // namespace

void AddSpecialSounds(RecipeBook& book) {
  book.AddEffect("line_blast1", LineBlast);
  book.AddEffect("line_blast2", DoubleLineBlast);
  book.AddEffect("wrapped_explosion3", [](Synth& synth) { return AreaBlast(synth, 1.0); });
  book.AddEffect("wrapped_explosion5", [](Synth& synth) { return AreaBlast(synth, 1.5); });
  book.AddEffect("magic_compose", BombMade);
  book.AddEffect("magic_blast", BombLine);
  book.AddEffect("magic_double", BombDouble);
  book.AddEffect("magic_self_blast", BombBlast);
  book.AddEffect("magic_shake", BombShake);
  book.AddEffect("skill_combo", SpecialsJoin);
  book.AddEffect("skill_shake", Rumble);
  book.AddEffect("prop_hammer", Hammer);
  book.AddEffect("prop_glove", GloveTake);
  book.AddEffect("prop_glove_2", GloveSwap);
  book.AddEffect("prop_brush", Brush);
}

}  // namespace sweetfall::sounds
