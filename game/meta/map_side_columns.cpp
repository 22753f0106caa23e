/*
 * Makes a side icon's button and scales it to the common column width.
 */
#include "game/meta/map_side_columns.h"

#include <utility>

#include "game/shell/interface_nodes.h"

namespace sweetfall {

sf::Node& AddSideIcon(sf::ButtonSet& buttons, sf::Node& parent, std::string name,
                      std::string sprite, float pixels, sf::Vec2 at, std::function<void()> action) {
  sf::Node& icon = AddButton(buttons, parent, std::move(name), std::move(sprite), at,
                             {pixels, pixels}, std::move(action));
  // A picture 128 wide gets scale 0.71875 and so shows 92 wide; pixels must not be zero.
  const float scale = MapSideColumns::kIconWidth / pixels;
  icon.SetScale({scale, scale, 1.0f});
  return icon;
}

}  // namespace sweetfall
