#include "game/meta/map_icon_caption.h"

#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// The pill as drawn on the screen: a little wider than a side icon.
constexpr float kPillScale = 0.45f;
constexpr int kFontSize = 44;

}  // namespace

sf::Node& AddMapIconCaption(sf::Node& icon, float below) {
  const float iconScale = icon.scale().x;
  sf::Node& pill = AddPicture(icon, "Caption", "hud_counter", {0.0f, -below / iconScale},
                              kPillScale / iconScale);
  return AddLabel(pill, "Text", {}, {0.0f, 2.0f}, kFontSize);
}

}  // namespace sweetfall
