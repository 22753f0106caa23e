/*
 * Rebuilds a centred grid of reward pictures with their counts; perRow and scale must be above
 * zero, as both are divided by, and lnum needs an entry for each one in ltype.
 */
#include "game/meta/reward_icons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {
namespace {

// The count's place and size as shown, whatever the icons' scale.
constexpr float kCountBelow = 62.0f;
constexpr float kCountFontSize = 34.0f;

}  // namespace

void ShowRewardIcons(sf::Node& parent, const RewardControl& rewards,
                     const RewardIconsLayout& layout) {
  parent.DestroyChildren();
  const int total = static_cast<int>(rewards.ltype.size());
  for (int i = 0; i < total; ++i) {
    const int row = i / layout.perRow;
    // The last row may be short and is centred by its own length: 5 rewards at 3 a row and step
    // 150 give x offsets -150, 0, 150, then -75 and 75 one step lower.
    const int inRow = std::min(layout.perRow, total - row * layout.perRow);
    const float middle = static_cast<float>(inRow - 1) / 2.0f;
    const sf::Vec2 at{layout.at.x + (static_cast<float>(i % layout.perRow) - middle) * layout.step,
                      layout.at.y - static_cast<float>(row) * layout.step};
    const auto index = static_cast<std::size_t>(i);
    sf::Node& icon = AddPicture(parent, "Reward_" + std::to_string(i),
                                "reward_" + std::to_string(rewards.ltype[index]), at, layout.scale);
    // Dividing by the scale cancels the icon's own: at scale 0.5 the font size is 68, shown as 34.
    AddLabel(
        icon, "Count", std::to_string(rewards.lnum[index]), {0.0f, -kCountBelow / layout.scale},
        static_cast<int>(std::lround(kCountFontSize / layout.scale)), MyUIBase::kBodyTextColour);
  }
}

}  // namespace sweetfall
