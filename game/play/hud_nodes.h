#pragma once
// Building blocks of the level's interface, laid out in content pixels inside a group scaled by
// HudUnits::GroupScale() (hud_units.h): pictures, labels with a dark shadow copy behind them (so
// text stays legible on busy pictures and on the board), and tap buttons of the scene's
// ButtonSet.
//
// Drawing order. The scene's tree is drawn by sortingOrder, then in tree order. Each node made
// here takes the order it is given and a label's shadow one less, so the shadow is drawn after
// whatever lies below `order - 1` and before its text.
//
// The nodes belong to `parent`'s tree; a button is forgotten by its ButtonSet when its node is
// destroyed (or when the caller removes it).

#include <functional>
#include <string>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/vec.h"
#include "game/play/hud_units.h"

namespace sweetfall {

struct HudText {
  int fontSize = 32;  // content pixels
  sf::Color colour{};
  bool shadow = true;
  // Dark copies all around as well: an outline for big words drawn over the board.
  bool outline = false;
};

// A picture centred `at` content pixels from `parent`'s origin, drawn at `scale` times its size.
sf::Node& AddHudPicture(sf::Node& parent, const HudUnits& units, std::string name,
                        std::string sprite, sf::Vec2 at, float scale, int order);

// A label centred `at`; with a shadow, a dark copy named "Shadow" as its child, a few pixels
// down and to the right (with an outline, more such copies around it).
sf::Node& AddHudLabel(sf::Node& parent, const HudUnits& units, std::string name, std::string text,
                      sf::Vec2 at, const HudText& look, int order);

// Sets the text of a label made by AddHudLabel, and of its shadow copies.
void SetHudText(sf::Node& label, std::string text);

// Makes `node` a button of `buttons`: its touch rectangle is `touch` picture pixels of the node
// (before the node's own scale), centred on it.
void AddHudButton(sf::ButtonSet& buttons, const HudUnits& units, sf::Node& node, sf::Vec2 touch,
                  std::function<void()> action);

}  // namespace sweetfall
