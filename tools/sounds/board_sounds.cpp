// Board sounds: swaps, falls and portals, goal pieces leaving the board, and the board objects
// that are not hard blockers (bubbles, jam, the magic ball, curtains, cake, locks opening).
// Several play many times a second in a cascade, so they are short and soft-edged.

#include <array>

#include "tools/sounds/families.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/impact.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"

namespace sweetfall::sounds {
namespace {

Signal Swap(Synth& synth) {
  Signal out = Whoosh(synth, 0.14, Sweep::Exp(900.0, 3200.0), 0.7f, 0.3);
  out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(520.0, 880.0), 0.09, 0.5f), 0.0);
  return out;
}

// A refused swap: a wobbly "uh-uh", down and down again.
Signal SwapRefused(Synth& synth) {
  Signal out = synth.Silence(0.0);
  for (const auto& [at, from, to] :
       {std::array{0.0, 600.0, 420.0}, std::array{0.13, 520.0, 340.0}}) {
    out.Mix(synth.Play(Tone{.wave = Wave::Triangle,
                            .pitch = Sweep::Exp(from, to),
                            .seconds = 0.11,
                            .envelope = {0.005, 0.06, 0.5, 0.03},
                            .vibratoHz = 28.0,
                            .vibratoCents = 40.0}),
            at);
  }
  return out;
}

// Candies landing after a refill: a soft "plop".
Signal Fall(Synth& synth) {
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(640.0, 300.0), 0.09, 0.8f);
  out.Mix(Thump(synth, Sweep::Exp(180.0, 90.0), 0.12, 0.6f), 0.0);
  return out;
}

// A special candy being made: a shimmering sweep up to a chime.
Signal SpecialMade(Synth& synth) {
  Signal out = synth.Play(Tone{.pitch = Sweep::Exp(500.0, 2200.0),
                               .seconds = 0.25,
                               .envelope = {0.02, 0.2, 0.4, 0.05},
                               .gain = 0.5f,
                               .tremoloHz = 22.0,
                               .tremoloDepth = 0.5});
  out.Mix(Bell(synth, NoteHz("G6"), 0.3, 0.8f), 0.2);
  out.Mix(Sparkle(synth, 0.4, 5, 3000.0, 8000.0, 0.3f), 0.1);
  return out;
}

Signal Portal(Synth& synth) {
  Signal out = synth.Play(Tone{.pitch = Sweep::Exp(350.0, 950.0),
                               .seconds = 0.16,
                               .envelope = {0.01, 0.1, 0.5, 0.04},
                               .vibratoHz = 28.0,
                               .vibratoCents = 80.0});
  out.Mix(Whoosh(synth, 0.2, Sweep::Exp(1500.0, 600.0), 0.3f), 0.0);
  return out;
}

// A goal icon flying to the goal panel.
Signal TargetFly(Synth& synth) {
  Signal out = Whoosh(synth, 0.35, Sweep::Exp(700.0, 3000.0), 1.0f, 0.5);
  out.Mix(synth.Play(Tone{.pitch = Sweep::Exp(700.0, 1400.0),
                          .seconds = 0.3,
                          .envelope = {0.1, 0.2, 0.0, 0.0},
                          .gain = 0.2f,
                          .tremoloHz = 18.0,
                          .tremoloDepth = 0.6}),
          0.0);
  return out;
}

Signal TargetReach(Synth& synth) {
  Signal out = Marimba(synth, NoteHz("A5"), 0.2, 1.0f);
  out.Mix(Bell(synth, NoteHz("A6"), 0.2, 0.35f), 0.0);
  return out;
}

// An animal biscuit set free: a happy three-step chirp.
Signal AnimalOut(Synth& synth) {
  Signal out = synth.Silence(0.0);
  const std::array<std::array<const char*, 2>, 3> slides{
      {{"G5", "C6"}, {"C6", "E6"}, {"E6", "G6"}}};
  for (std::size_t i = 0; i < slides.size(); ++i) {
    const double seconds = i + 1 == slides.size() ? 0.16 : 0.07;
    out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(NoteHz(slides[i][0]), NoteHz(slides[i][1]), 0.3),
                 seconds, 0.7f),
            0.07 * static_cast<double>(i));
  }
  out.Mix(Pluck(synth, NoteHz("G5"), 0.2, 0.5f), 0.14);
  return out;
}

// A cherry let out: a bouncy "boing" up.
Signal CherryOut(Synth& synth) {
  Signal out = synth.Play(Tone{.pitch = Sweep::Exp(260.0, 780.0, 0.7),
                               .seconds = 0.2,
                               .envelope = {0.005, 0.15, 0.3, 0.06},
                               .vibratoHz = 18.0,
                               .vibratoCents = 60.0});
  out.Mix(Pluck(synth, NoteHz("E5"), 0.2, 0.5f), 0.05);
  return out;
}

Signal WaffleCollect(Synth& synth) {
  const std::array hz{NoteHz("E6"), NoteHz("A6")};
  Signal out = Arpeggio(synth, Marimba, hz, 0.08, 0.2);
  out.Mix(Sparkle(synth, 0.3, 4, 4000.0, 8000.0, 0.2f), 0.08);
  return out;
}

// A fish swimming off: a few bubbles rising.
Signal FishOut(Synth& synth) {
  Signal out = synth.Play(NoiseBurst{.seconds = 0.1,
                                     .envelope = Struck(0.1, 0.01),
                                     .filter = FilterSpec{Pass::Band, 2000.0, 1.0},
                                     .gain = 0.25f});
  for (const auto& [at, scale] :
       {std::array{0.0, 1.0}, std::array{0.07, 1.25}, std::array{0.15, 1.5}}) {
    out.Mix(Blip(synth, Wave::Sine, Sweep::Exp(450.0 * scale, 1300.0 * scale, 0.6), 0.05, 0.8f),
            at);
  }
  return out;
}

Signal BubblePop(Synth& synth) {
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(350.0, 1700.0, 0.5), 0.035);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.008,
                                .envelope = Struck(0.008, 0.0005),
                                .filter = FilterSpec{Pass::High, 3000.0, 0.7},
                                .gain = 0.5f}),
          0.03);
  out.Mix(Blip(synth, Wave::Sine, Sweep::Exp(1400.0, 2100.0), 0.025, 0.3f), 0.04);
  return out;
}

// The strawberry box: a wooden knock with a squish of fruit.
Signal BerryBox(Synth& synth) {
  Signal out = Impact(synth, materials::kBox, Blow::Crack);
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.12,
                                .envelope = Struck(0.12, 0.01),
                                .filter = FilterSpec{Pass::Low, Sweep::Exp(1800.0, 500.0), 3.0},
                                .gain = 0.6f}),
          0.02);
  return out;
}

// The magic ball charging: a trembling rise with glitter.
Signal MagicCharge(Synth& synth) {
  Signal out = synth.Play(Tone{.wave = Wave::SoftSquare,
                               .pitch = Sweep::Exp(300.0, 1200.0),
                               .seconds = 0.42,
                               .envelope = {0.05, 0.3, 0.6, 0.05},
                               .gain = 0.5f,
                               .tremoloHz = 16.0,
                               .tremoloDepth = 0.5});
  ApplyFilter(out, {Pass::Low, 2500.0, 0.8});
  out.Mix(Sparkle(synth, 0.45, 7, 2500.0, 7000.0, 0.3f), 0.05);
  return out;
}

// A jam jar bursting: a wet splat and two bubbles.
Signal JamBurst(Synth& synth) {
  Signal out =
      synth.Play(NoiseBurst{.seconds = 0.25,
                            .envelope = Struck(0.25, 0.004),
                            .filter = FilterSpec{Pass::Low, Sweep::Exp(2400.0, 300.0, 0.7), 4.0}});
  out.Mix(Thump(synth, Sweep::Exp(200.0, 70.0), 0.15, 0.6f), 0.0);
  out.Mix(Blip(synth, Wave::Sine, Sweep::Exp(380.0, 900.0), 0.05, 0.4f), 0.12);
  out.Mix(Blip(synth, Wave::Sine, Sweep::Exp(500.0, 1100.0), 0.04, 0.3f), 0.2);
  return out;
}

Signal Curtain(Synth& synth) {
  Signal out = Whoosh(synth, 0.4, Sweep::Exp(1800.0, 4500.0), 1.0f, 0.35);
  out.Mix(Whoosh(synth, 0.3, Sweep::Exp(900.0, 1600.0), 0.5f, 0.5), 0.08);
  return out;
}

// A bite out of the cake: a few crunchy grains over a soft munch.
Signal CakeBite(Synth& synth) {
  Signal out = synth.Play(NoiseBurst{.seconds = 0.14,
                                     .envelope = Struck(0.14, 0.01),
                                     .filter = FilterSpec{Pass::Low, 700.0, 0.8},
                                     .gain = 0.5f});
  for (const double at : {0.0, 0.03, 0.07, 0.1}) {
    out.Mix(synth.Play(NoiseBurst{
                .seconds = 0.025,
                .envelope = Struck(0.025, 0.001),
                .filter = FilterSpec{Pass::Band, PitchBetween(synth, 1500.0, 3500.0), 2.0}}),
            at, static_cast<float>(Between(synth, 0.5, 1.0)));
  }
  return out;
}

// A lock opening: two clicks of the catch, then a little rising ring.
Signal LockOpen(Synth& synth) {
  Signal out = Impact(synth, materials::kMetal, Blow::Crack);
  out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(700.0, 1400.0), 0.1, 0.5f), 0.12);
  out.Mix(Bell(synth, NoteHz("E6"), 0.3, 0.4f), 0.18);
  return out;
}

}  // namespace

void AddBoardSounds(RecipeBook& book) {
  book.AddEffect("switch_sound_1", Swap);
  book.AddEffect("switch_sound_2", SwapRefused);
  book.AddEffect("candy_fall1", Fall);
  book.AddEffect("candy_compose", SpecialMade);
  book.AddEffect("obj_portal", Portal);
  book.AddEffect("target_fly", TargetFly);
  book.AddEffect("target_reach", TargetReach);
  book.AddEffect("obj_animal_out", AnimalOut);
  book.AddEffect("obj_cherry_out", CherryOut);
  book.AddEffect("obj_waffle_collect", WaffleCollect);
  book.AddEffect("obj_fish_out", FishOut);
  book.AddEffect("obj_bubble_pop", BubblePop);
  book.AddEffect("obj_berrybox", BerryBox);
  book.AddEffect("obj_magic_charge", MagicCharge);
  book.AddEffect("obj_jam_burst", JamBurst);
  book.AddEffect("obj_curtain", Curtain);
  book.AddEffect("obj_cake_bite", CakeBite);
  book.AddEffect("obj_lock_open", LockOpen);
}

}  // namespace sweetfall::sounds
