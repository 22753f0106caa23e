#include "tools/art/aliases.h"

#include <fmt/format.h>

namespace sweetfall::art {
namespace {

// A magic ball counts hits 1 to 3: "up<n>" plays on a hit, "st<n>" stays after it.
constexpr int kMagicBallCounts = 3;

// Toffee's layered animation: state "b<n + 1>" is the crack into the layer that leaves n.
constexpr int kToffeeLayers = 4;

// Collectible types 0 to 6 (DataGameCollect).
constexpr int kCollectibleTypes = 7;

// Cakes "S1" to "S4" have 4 to 1 slices left.
constexpr int kCakeStages = 4;

}  // namespace

AliasList AllAliases() {
  AliasList aliases = {
      {"h_Wave", "goal_line"},
      {"props_lock", "icon_lock"},
      {"props_add", "hud_plus"},
      {"vqwin02/animation", "panel_title"},
      // Domes of every strength share one animation; its skin is the dome's strength key.
      {"glass_dome/animation", "glass_dome_3"},
      {"glass_dome/animation@A1", "glass_dome_1"},
      {"glass_dome/animation@A2", "glass_dome_2"},
      {"glass_dome/animation@A3", "glass_dome_3"},
      {"toffee/animation", fmt::format("toffee_{}", kToffeeLayers)},
      // One-shot effects: a burst of sparkles or a glow where the effect plays.
      {"Fx_Swap", "fx_sparkle"},
      {"Fx_WinRangeChange", "fx_star"},
      {"C_ChangeAnimObj", "fx_glow"},
      {"ice_break/animation", "fx_sparkle"},
      {"Fx_RangeChange", "fx_colour_change"},
      // The boosters' own effects: the hammer's blow, the brush's paint, the glove's grip.
      {"Fx_PropsHammer", "fx_hammer"},
      {"Fx_PropsBrush", "fx_brush"},
      {"norvikshouani/animation", "fx_glove"},
      {"norvikshouani/f2", "fx_glove_grip"},
      // A piece's hit: what it is made of flying apart.
      {"jar_burst", "fx_jar_burst"},
      {"jar_crack", "fx_jar_crack"},
      {"choco_break", "fx_choco_break"},
      {"bubble_pop", "fx_bubble_pop"},
      {"crate_break", "fx_crate_break"},
      {"lock_open", "fx_lock_open"},
      {"toffee/break", "fx_toffee_break"},
      {"cake_bite", "fx_cake_bite"},
      // The advert's colour bomb turns in a halo; the five-moves banner glows.
      {"adsskill/animation", "fx_offer_halo"},
      {"adsskill/adsloop", "fx_offer_halo"},
      {"ui_5bu", "fx_banner_glow"},
      // The piggy bank appears and stands, empty or full of coins.
      {"jinzhu/jinzhu_appear", "piggy_bank"},
      {"jinzhu/jinzhu_stand", "piggy_bank"},
      {"jinzhu/jinzhu_appear_full", "piggy_bank_full"},
      {"jinzhu/jinzhu_stand_full", "piggy_bank_full"},
  };
  // The biscuit goal's icon is skinned with the collectible type the level collects.
  for (int type = 0; type < kCollectibleTypes; ++type) {
    aliases.push_back({fmt::format("goal_2@{}", type), fmt::format("goal_biscuit_{}", type)});
  }
  // A bitten cake stays on the board as the bite's animation, whose skin is the stage it has
  // come to: the cake with that many slices left.
  for (int stage = 2; stage <= kCakeStages; ++stage) {
    aliases.push_back(
        {fmt::format("cake_bite@S{}", stage), fmt::format("cake_{}", kCakeStages + 1 - stage)});
  }
  // The praise words are drawn as text; their animation shows a glow behind the word.
  for (const char* word : {"Good", "Great", "Perfect", "Unbelievable"}) {
    aliases.push_back({fmt::format("praise/{}", word), "fx_glow"});
  }
  for (int layers = 1; layers <= kToffeeLayers; ++layers) {
    aliases.push_back({fmt::format("toffee/b{}", layers + 1), fmt::format("toffee_{}", layers)});
  }
  for (int count = 1; count <= kMagicBallCounts; ++count) {
    aliases.push_back({fmt::format("magic_ball/st{}", count), "magic_ball"});
    aliases.push_back({fmt::format("magic_ball/up{}", count), "magic_ball"});
  }
  // The curtain's still ("<length>_static") and its retraction ("<length>") both show the
  // curtain of that length.
  for (int cells = 1; cells <= kMaxCurtainCells; ++cells) {
    const std::string curtain = fmt::format("curtain_{}", cells);
    aliases.push_back({fmt::format("Fx_ChuangLian/{:02d}_static", cells), curtain});
    aliases.push_back({fmt::format("Fx_ChuangLian/{:02d}", cells), curtain});
  }
  // The cat's figure is made of parts of its own; its animation node itself shows the shadow
  // the cat stands on, in the template look and in the look the wardrobe builds.
  for (const char* animation : {"daiji", "erbu", "weibu", "weishi", "xiongbu"}) {
    aliases.push_back({fmt::format("cat/{}", animation), "cat_shadow"});
    aliases.push_back({fmt::format("cat/{}@my custom skin", animation), "cat_shadow"});
  }
  return aliases;
}

}  // namespace sweetfall::art
