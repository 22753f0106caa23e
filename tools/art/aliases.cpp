#include "tools/art/aliases.h"

#include <fmt/format.h>

namespace sweetfall::art {
namespace {

// A magic ball counts hits 1 to 3: "up<n>" plays on a hit, "st<n>" stays after it.
constexpr int kMagicBallCounts = 3;

// Toffee's layered animation: state "b<n + 1>" is the crack into the layer that leaves n.
constexpr int kToffeeLayers = 4;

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
  };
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
  return aliases;
}

}  // namespace sweetfall::art
