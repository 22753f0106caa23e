#include "game/meta/map_page_title.h"

#include <utility>

#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// A little smaller than a panel's ribbon, to stay clear of the "Level N" plate above it.
constexpr sf::Vec2 kTitleAt{0.0f, 385.0f};
constexpr float kRibbonScale = 0.8f;
constexpr int kFontSize = 56;

}  // namespace

sf::Node& AddMapPageTitle(sf::Node& page, std::string text) {
  sf::Node& ribbon = AddPicture(page, "Title", "panel_ribbon", kTitleAt, kRibbonScale);
  AddLabel(ribbon, "Text", std::move(text), {0.0f, 6.0f}, kFontSize);
  return ribbon;
}

}  // namespace sweetfall
