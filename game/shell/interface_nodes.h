#pragma once
// Node helpers of everything laid out in content pixels (panels, the start screen, the map):
// pictures and labels placed relative to their parent, and the text of a label. Interface nodes
// keep sortingOrder 0, so the tree order is the drawing order.

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"

namespace sweetfall {

sf::Node& AddPicture(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                     float scale = 1.0f);
sf::Node& AddLabel(sf::Node& parent, std::string name, std::string text, sf::Vec2 at, int fontSize,
                   sf::Color colour = {});
// The text of a label node; nothing for an empty reference or a node that is no label.
void SetLabelText(const sf::NodeRef& label, std::string text);
std::string LabelText(const sf::NodeRef& label);

}  // namespace sweetfall
