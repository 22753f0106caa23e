#include "game/meta/map_icon_caption.h"

#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kCaptionAt{0.0f, -62.0f};
constexpr float kPillScale = 0.62f;
constexpr int kFontSize = 26;

}  // namespace

sf::Node& AddMapIconCaption(sf::Node& icon) {
  sf::Node& pill = AddPicture(icon, "Caption", "hud_counter", kCaptionAt, kPillScale);
  return AddLabel(pill, "Text", {}, {0.0f, 2.0f / kPillScale}, kFontSize);
}

}  // namespace sweetfall
