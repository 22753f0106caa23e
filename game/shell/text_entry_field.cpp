/*
 * Joins a text buffer to a picture and a label, and redraws the label whenever text or focus
 * changes. The window manager holds which field has focus; this object only asks it, so Refresh
 * must come after a focus change.
 */
#include "game/shell/text_entry_field.h"

#include <utility>

#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

// The picture's own size in pixels; it is stretched to the field's size.
constexpr sf::Vec2 kPictureSize{480.0f, 96.0f};
constexpr sf::Color kHintColour{150, 128, 160, 255};

}  // namespace

TextEntryField::TextEntryField(MyUiManager& ui, sf::Node& parent, std::string name, sf::Vec2 at,
                               Look look)
    : ui_(ui), buffer_(look.maxLength), hint_(std::move(look.hint)) {
  sf::Node& field = parent.CreateChild(std::move(name));
  field.SetPosition({at.x, at.y, 0.0f});
  field.SetSize(look.size);
  sf::Node& picture = AddPicture(field, "Bg", "text_field", {});
  // A 240 by 96 field scales the picture by 0.5 and 1.
  picture.SetScale({look.size.x / kPictureSize.x, look.size.y / kPictureSize.y, 1.0f});
  label_ = AddLabel(field, "Text", {}, {0.0f, 2.0f}, look.fontSize).Ref();
  node_ = field.Ref();
  ui_.buttons().Add(field, [this] { Focus(); });
  Refresh();
}

TextEntryField::~TextEntryField() {
  // Another field may hold the focus by now, and clearing it unasked would cut off that field's
  // typing.
  if (focused()) ui_.SetTextFocus(nullptr);
}

void TextEntryField::SetText(std::string_view text) {
  buffer_.Set(text);
  Refresh();
}

bool TextEntryField::focused() const { return ui_.textFocus() == this; }

void TextEntryField::Focus() {
  ui_.SetTextFocus(this);
  Refresh();
}

void TextEntryField::Blur() {
  if (!focused()) return;
  ui_.SetTextFocus(nullptr);
  Refresh();
}

bool TextEntryField::IsBelow(const sf::Node& ancestor) const {
  // The walk starts at the field's own node, so that node counts as below itself; without nodes
  // the answer is false.
  for (const sf::Node* node = node_.get(); node != nullptr; node = node->parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

void TextEntryField::Take(const sf::TextEvent& event) {
  if (event.kind == sf::TextEvent::Kind::Enter) {
    // Focus goes first, so the confirm action sees an unfocused field and may give focus
    // elsewhere.
    Blur();
    if (confirm_) confirm_();
    return;
  }
  if (buffer_.Apply(event)) Refresh();
}

void TextEntryField::Refresh() {
  sf::TextLabel* label = label_ ? label_->label() : nullptr;
  if (label == nullptr) return;
  // A focused empty field shows just the caret, not the hint.
  const bool showHint = buffer_.text().empty() && !focused();
  label->text = showHint ? hint_ : buffer_.text();
  // The caret is added to the label only, so text() never contains it.
  if (focused()) label->text += kCaret;
  label->color = showHint ? kHintColour : MyUIBase::kBodyTextColour;
}

}  // namespace sweetfall
