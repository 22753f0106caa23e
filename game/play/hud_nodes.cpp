/*
 * Creates sprite and text nodes under a parent and keeps a label's dark copies in step with its
 * text. Positions and touch sizes go through HudUnits, so callers pass content pixels. AddHudLabel
 * hangs the copies under the label as children, and SetHudText later finds them there by name.
 * Text changed directly on the label's node would leave the old words showing in the shadow.
 */
#include "game/play/hud_nodes.h"

#include <algorithm>
#include <utility>

namespace sweetfall {
namespace {

// SetHudText recognises the copies by this name alone, so another labelled child called this would
// have its text overwritten too.
constexpr const char* kShadowName = "Shadow";
constexpr sf::Color kShadowColour{35, 12, 45, 190};
// The shadow's offset grows with the text: 1/16 of its height, at least 2 pixels.
constexpr int kShadowDivisor = 16;
constexpr float kShadowMinPixels = 2.0f;

}  // namespace

sf::Node& AddHudPicture(sf::Node& parent, const HudUnits& units, std::string name,
                        std::string sprite, sf::Vec2 at, float scale, int order) {
  sf::Node& node = parent.CreateChild(std::move(name));
  if (!sprite.empty()) node.SetSprite(std::move(sprite));
  node.SetPosition(units.At(at.x, at.y));
  node.SetScale({scale, scale, 1.0f});
  node.SetSortingOrder(order);
  return node;
}

sf::Node& AddHudLabel(sf::Node& parent, const HudUnits& units, std::string name, std::string text,
                      sf::Vec2 at, const HudText& look, int order) {
  sf::Node& label = parent.CreateChild(std::move(name));
  label.SetLabel({text, look.fontSize, look.colour});
  label.SetPosition(units.At(at.x, at.y));
  label.SetSortingOrder(order);
  if (!look.shadow) return label;
  // The division is between integers: size 60 gives 3, not 3.75, and sizes below 48 end up at the
  // 2 pixel minimum.
  const float offset =
      std::max(kShadowMinPixels, static_cast<float>(look.fontSize / kShadowDivisor));
  const auto addCopy = [&](float x, float y) {
    sf::Node& shadow = label.CreateChild(kShadowName);
    shadow.SetLabel({text, look.fontSize, kShadowColour});
    shadow.SetPosition(units.At(x, y));
    shadow.SetSortingOrder(order - 1);
  };
  // Three corners at half the offset; the full shadow below covers the fourth, lower right. At
  // size 64 the copies sit at (-2, 2), (2, 2), (-2, -2) and then (4, -4).
  if (look.outline) {
    const float edge = offset / 2.0f;
    for (const sf::Vec2 side :
         {sf::Vec2{-edge, edge}, sf::Vec2{edge, edge}, sf::Vec2{-edge, -edge}}) {
      addCopy(side.x, side.y);
    }
  }
  addCopy(offset, -offset);
  return label;
}

void SetHudText(sf::Node& label, std::string text) {
  for (const auto& child : label.children()) {
    if (child->name() != kShadowName) continue;
    if (sf::TextLabel* copy = child->label()) copy->text = text;
  }
  // Moved from last, because the copies above still need the string.
  if (sf::TextLabel* shown = label.label()) shown->text = std::move(text);
}

void AddHudButton(sf::ButtonSet& buttons, const HudUnits& units, sf::Node& node, sf::Vec2 touch,
                  std::function<void()> action) {
  node.SetSize(units.Span(touch.x, touch.y));
  buttons.Add(node, std::move(action));
}

}  // namespace sweetfall
