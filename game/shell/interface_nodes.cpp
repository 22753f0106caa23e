/*
 * Builds interface nodes from a few shared steps: buttons and icons are made through AddPicture,
 * and a button's caption through AddLabel as its child. That child's name, "Text", ties AddButton
 * to AddButtonIcon, which looks it up by name to move it. The builders return the new node so that
 * the caller can adjust it further.
 */
#include "game/shell/interface_nodes.h"

#include <utility>

#include "game/shell/my_ui_manager.h"

namespace sweetfall {

sf::Node& AddPicture(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                     float scale) {
  sf::Node& picture = parent.CreateChild(std::move(name));
  picture.SetSprite(std::move(sprite));
  picture.SetPosition({at.x, at.y, 0.0f});
  picture.SetScale({scale, scale, 1.0f});
  return picture;
}

sf::Node& AddLabel(sf::Node& parent, std::string name, std::string text, sf::Vec2 at, int fontSize,
                   sf::Color colour) {
  sf::Node& label = parent.CreateChild(std::move(name));
  label.SetLabel({std::move(text), fontSize, colour});
  label.SetPosition({at.x, at.y, 0.0f});
  return label;
}

sf::Node& AddButton(sf::ButtonSet& buttons, sf::Node& parent, std::string name, std::string sprite,
                    sf::Vec2 at, sf::Vec2 size, std::function<void()> action, std::string text,
                    int fontSize) {
  sf::Node& button = AddPicture(parent, std::move(name), std::move(sprite), at);
  button.SetSize(size);
  // The caption sits 4 pixels above the button's centre. Without text there is no child, and
  // AddButtonIcon then moves nothing.
  if (!text.empty()) AddLabel(button, "Text", std::move(text), {0.0f, 4.0f}, fontSize);
  buttons.Add(button, std::move(action));
  return button;
}

sf::Node& AddButtonIcon(sf::Node& button, std::string name, std::string sprite, float iconWidth) {
  // The icon keeps clear of the button's rounded end; the text sits between icon and far end.
  constexpr float kEndMargin = 18.0f;
  const float half = button.size().x * 0.5f;
  const float iconX = -half + kEndMargin + iconWidth * 0.5f;
  // With a button 300 wide and an icon 64 wide, half is 150 and iconX is -100, so the icon ends at
  // -68 and the text moves to (-68 + 150) / 2 = 41.
  if (sf::Node* text = button.FindChild("Text")) {
    const sf::Vec3 at = text->position();
    text->SetPosition({(iconX + iconWidth * 0.5f + half) * 0.5f, at.y, at.z});
  }
  return AddPicture(button, std::move(name), std::move(sprite), {iconX, 0.0f});
}

sf::Node& AddDim(sf::Node& parent, std::string name, sf::Vec2 size, float opacity) {
  // The dim picture is 16 x 16 white pixels.
  constexpr float kDimPixels = 16.0f;
  sf::Node& dim = parent.CreateChild(std::move(name));
  dim.SetSprite("ui_dim");
  dim.SetTint(sf::Color{0, 0, 0, 255});
  dim.SetScale({size.x / kDimPixels, size.y / kDimPixels, 1.0f});
  // Given in unscaled pixels because the node's scale enlarges the touch rectangle too: a veil 792
  // wide has scale 49.5, and 16 x 49.5 = 792.
  dim.SetSize({kDimPixels, kDimPixels});
  dim.SetOpacity(opacity);
  return dim;
}

sf::Node& AddScreenDim(sf::Node& parent, std::string name, float opacity) {
  // A little more than the screen covers every edge.
  constexpr float kOverscan = 1.1f;
  const sf::Vec2 screen = MyUiManager::kContentSize;
  return AddDim(parent, std::move(name), {screen.x * kOverscan, screen.y * kOverscan}, opacity);
}

void SetLabelText(const sf::NodeRef& label, std::string text) {
  // An empty reference and a node without a label both give null here, and the text is then
  // dropped.
  if (sf::TextLabel* shown = label ? label->label() : nullptr) shown->text = std::move(text);
}

std::string LabelText(const sf::NodeRef& label) {
  const sf::TextLabel* shown = label ? label->label() : nullptr;
  return shown != nullptr ? shown->text : std::string();
}

}  // namespace sweetfall
