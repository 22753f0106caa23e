#include "game/shell/interface_nodes.h"

#include <utility>

namespace sweetfall {

sf::Node& AddPicture(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                     float scale) {
  sf::Node& picture = parent.CreateChild(std::move(name));
  picture.SetSprite(std::move(sprite));
  picture.SetPosition({at.x, at.y, 0.0f});
  picture.SetScale({scale, scale, 1.0f});
  return picture;
}

sf::Node& AddLabel(sf::Node& parent, std::string name, std::string text, sf::Vec2 at,
                   int fontSize, sf::Color colour) {
  sf::Node& label = parent.CreateChild(std::move(name));
  label.SetLabel({std::move(text), fontSize, colour});
  label.SetPosition({at.x, at.y, 0.0f});
  return label;
}

void SetLabelText(const sf::NodeRef& label, std::string text) {
  if (sf::TextLabel* shown = label ? label->label() : nullptr) shown->text = std::move(text);
}

std::string LabelText(const sf::NodeRef& label) {
  const sf::TextLabel* shown = label ? label->label() : nullptr;
  return shown != nullptr ? shown->text : std::string();
}

}  // namespace sweetfall
