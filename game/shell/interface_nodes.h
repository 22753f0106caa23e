#pragma once
// Node helpers of everything laid out in content pixels (panels, the start screen, the map):
// pictures and labels placed relative to their parent, and the text of a label. Interface nodes
// keep sortingOrder 0, so the tree order is the drawing order.

#include <functional>
#include <string>

#include "engine/input/button_set.h"

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"

namespace sweetfall {

sf::Node& AddPicture(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                     float scale = 1.0f);
sf::Node& AddLabel(sf::Node& parent, std::string name, std::string text, sf::Vec2 at, int fontSize,
                   sf::Color colour = {});
// A picture that runs `action` when tapped (a button of `buttons`); its touch rectangle is `size`.
// With a text, a label child named "Text" carries it.
sf::Node& AddButton(sf::ButtonSet& buttons, sf::Node& parent, std::string name, std::string sprite,
                    sf::Vec2 at, sf::Vec2 size, std::function<void()> action, std::string text = {},
                    int fontSize = 40);
// An icon at the left end of a text button (a button of AddButton), with the button's text moved
// to the middle of the room beside it, so the icon never covers the word. `iconWidth` is the
// icon's width as shown.
// The "watch an advert" icon's width.
inline constexpr float kAdvertIconWidth = 64.0f;
sf::Node& AddButtonIcon(sf::Node& button, std::string name, std::string sprite, float iconWidth);
// A black veil `size` content pixels large at `opacity`, centred on `parent`, with a touch
// rectangle covering it, so it takes every touch that reaches it.
sf::Node& AddDim(sf::Node& parent, std::string name, sf::Vec2 size, float opacity);
// The same veil over the whole content area.
sf::Node& AddScreenDim(sf::Node& parent, std::string name, float opacity);
// The text of a label node; nothing for an empty reference or a node that is no label.
void SetLabelText(const sf::NodeRef& label, std::string text);
std::string LabelText(const sf::NodeRef& label);

}  // namespace sweetfall
