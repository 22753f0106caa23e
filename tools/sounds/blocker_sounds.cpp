// Blockers wearing down: every blocker of one material cracks with one blow while it has
// layers left and breaks apart at the last.

#include <array>

#include "tools/sounds/families.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/gestures.h"
#include "tools/sounds/impact.h"
#include "tools/sounds/instruments.h"

namespace sweetfall::sounds {
namespace {

// The material is held by reference, so it must outlive the table and the recipes made from it.
struct BlockerHit {
  const char* clip;
  const Material& material;
  Blow blow;
};

// The jar has only a crack here, as its burst is the separate obj_jam_burst among the board
// sounds. The size must match the number of rows, or the table does not compile.
const std::array<BlockerHit, 13> kBlockerHits{{
    {"obj_glass_crack", materials::kGlass, Blow::Crack},
    {"obj_glass_break", materials::kGlass, Blow::Break},
    {"obj_jar_crack", materials::kJar, Blow::Crack},
    {"obj_ice_crack", materials::kIce, Blow::Crack},
    {"obj_ice_break", materials::kIce, Blow::Break},
    {"obj_choco_crack", materials::kChocolate, Blow::Crack},
    {"obj_choco_break", materials::kChocolate, Blow::Break},
    {"obj_toffee_crack", materials::kToffee, Blow::Crack},
    {"obj_toffee_break", materials::kToffee, Blow::Break},
    {"obj_crate_crack", materials::kCrate, Blow::Crack},
    {"obj_crate_break", materials::kCrate, Blow::Break},
    {"obj_box_hit", materials::kBox, Blow::Crack},
    {"obj_lock_break", materials::kMetal, Blow::Break},
}};

// The sugar net tearing: a taut strand snaps and the mesh rips.
Signal NetBreak(Synth& synth) {
  Signal out = synth.Play(Tone{.wave = Wave::Triangle,
                               .pitch = Sweep::Exp(880.0, 420.0, 0.4),
                               .seconds = 0.12,
                               .envelope = Struck(0.12, 0.002),
                               .gain = 0.6f});
  out.Mix(Pluck(synth, 660.0, 0.15, 0.5f), 0.0);
  // The rip starts 0.02 s after the snap and runs to 0.22 s, outlasting the strand's 0.12 s and
  // the pluck's 0.15 s, so it forms the tail of the sound.
  out.Mix(synth.Play(NoiseBurst{.seconds = 0.2,
                                .envelope = Struck(0.2, 0.01),
                                .filter = FilterSpec{Pass::Band, Sweep::Exp(3000.0, 800.0), 1.5},
                                .gain = 0.7f}),
          0.02);
  return out;
}

}  // namespace

void AddBlockerSounds(RecipeBook& book) {
  for (const BlockerHit& hit : kBlockerHits) {
    // The lambda keeps a reference to the table row, which is valid after this function returns
    // because the table is static. Looping over copies would leave it dangling.
    book.AddEffect(hit.clip,
                   [&hit](Synth& synth) { return Impact(synth, hit.material, hit.blow); });
  }
  // The net has no row in the table because its sound is built from its own layers, not from a
  // material and a blow.
  book.AddEffect("obj_net_break", NetBreak);
}

}  // namespace sweetfall::sounds
