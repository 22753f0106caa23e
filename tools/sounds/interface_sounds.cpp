// Interface sounds: button presses, coins, keys, rewards and the boxes that hold them. Short,
// bright and light, since they play over the music and often in quick runs.

#include <array>

#include "tools/sounds/families.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/instruments.h"
#include "tools/sounds/pitch.h"

namespace sweetfall::sounds {
namespace {

// A small metal part: key teeth, lock tumblers.
constexpr std::array<Mode, 4> kTick{
    {{1.0, 1.0f, 0.2}, {2.41, 0.6f, 0.14}, {3.87, 0.4f, 0.1}, {5.62, 0.25f, 0.07}}};

Signal Jingle(Synth& synth, std::span<const double> hz, double step, float gain) {
  Signal out = synth.Silence(0.0);
  for (std::size_t i = 0; i < hz.size(); ++i) {
    out.Mix(synth.Strike(kTick, hz[i], 0.22), step * static_cast<double>(i), gain);
  }
  return out;
}

Signal Button(Synth& synth) {
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(1250.0, 650.0), 0.07);
  out.Mix(Blip(synth, Wave::Triangle, Sweep::Exp(2500.0, 1300.0), 0.03, 0.3f), 0.0);
  return out;
}

// The free-reward button: a bright two-note "ding-ding" with glitter.
Signal GiftButton(Synth& synth) {
  const std::array hz{NoteHz("E6"), NoteHz("B6")};
  Signal out = Arpeggio(synth, Bell, hz, 0.09, 0.3);
  out.Mix(Sparkle(synth, 0.45, 6, 3000.0, 7000.0, 0.25f), 0.05);
  return out;
}

Signal CoinOut(Synth& synth) {
  Signal out = Blip(synth, Wave::SoftSquare, NoteHz("B5"), 0.07, 0.5f);
  out.Mix(Blip(synth, Wave::SoftSquare, NoteHz("E6"), 0.32, 0.5f), 0.07);
  out.Mix(Bell(synth, NoteHz("E7"), 0.3, 0.4f), 0.07);
  return out;
}

// A coin landing in the counter: plays in runs of five, so it is one short ting.
Signal CoinReward(Synth& synth) {
  Signal out = synth.Strike(kTick, 3150.0, 0.18);
  out.Mix(Bell(synth, NoteHz("E7"), 0.2, 0.5f), 0.0);
  return out;
}

Signal ItemReward(Synth& synth) {
  const std::array hz{NoteHz("C6"), NoteHz("E6"), NoteHz("G6")};
  Signal out = Blip(synth, Wave::Sine, Sweep::Exp(300.0, 1200.0), 0.06, 0.7f);
  out.Mix(Arpeggio(synth, Bell, hz, 0.05, 0.3, 0.7f), 0.04);
  out.Mix(Sparkle(synth, 0.4, 5, 3500.0, 8000.0, 0.2f), 0.1);
  return out;
}

constexpr std::array kKeyTeeth{2600.0, 3300.0, 2900.0};

Signal KeyOut(Synth& synth) {
  Signal out = Jingle(synth, kKeyTeeth, 0.065, 1.0f);
  out.Mix(Bell(synth, NoteHz("G6"), 0.3, 0.3f), 0.13);
  return out;
}

Signal KeyFly(Synth& synth) {
  Signal out = Whoosh(synth, 0.45, Sweep::Exp(800.0, 3500.0), 1.0f, 0.6);
  out.Mix(Jingle(synth, kKeyTeeth, 0.05, 0.35f), 0.12);
  return out;
}

// A reward being revealed or a booster unlocked: a rising arpeggio in a cloud of glitter.
Signal Reveal(Synth& synth) {
  const std::array hz{NoteHz("C6"), NoteHz("E6"), NoteHz("G6"), NoteHz("C7")};
  Signal out = Thump(synth, Sweep::Exp(500.0, 2000.0), 0.3, 0.25f);
  out.Mix(Arpeggio(synth, Bell, hz, 0.07, 0.4), 0.05);
  out.Mix(Sparkle(synth, 0.7, 12, 3000.0, 9000.0, 0.3f), 0.1);
  return out;
}

// A box opening: the catch clicks twice, air rushes in, a chord rings.
Signal Unlocking(Synth& synth) {
  Signal out = Jingle(synth, std::array{1900.0, 2500.0}, 0.12, 1.0f);
  out.Mix(Whoosh(synth, 0.45, Sweep::Exp(500.0, 3000.0), 0.6f, 0.8), 0.2);
  for (const char* note : {"G5", "B5", "D6"}) out.Mix(Bell(synth, NoteHz(note), 0.5, 0.6f), 0.6);
  return out;
}

// A flying star reaching the star box.
Signal CardEnd(Synth& synth) {
  Signal out = Thump(synth, Sweep::Exp(220.0, 90.0), 0.12, 0.8f);
  out.Mix(Bell(synth, NoteHz("G6"), 0.3, 0.7f), 0.02);
  return out;
}

}  // namespace

void AddInterfaceSounds(RecipeBook& book) {
  book.AddEffect("button", Button);
  book.AddEffect("gummyflarebutton", GiftButton);
  book.AddEffect("ui_coin_out", CoinOut);
  book.AddEffect("ui_coin_reward", CoinReward);
  book.AddEffect("ui_item_reward", ItemReward);
  book.AddEffect("ui_key_out", KeyOut);
  book.AddEffect("ui_key_fly", KeyFly);
  book.AddEffect("ui_sign7", Reveal);
  book.AddEffect("ui_unlocking", Unlocking);
  book.AddEffect("ui_card_end", CardEnd);
}

}  // namespace sweetfall::sounds
