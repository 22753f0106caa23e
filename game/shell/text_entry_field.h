#pragma once
// A one-line text-entry field of the interface: a white well showing the text, or a pale hint
// while it is empty. A tap on the field gives it the keyboard's focus (the window manager hands
// it every step of typing from then on) and shows a caret after the text; typed text is
// appended up to the field's limit of characters, backspace removes the last character, enter
// lets go of the focus and runs the field's confirm action. A touch that begins anywhere else
// on the interface, closing its panel, hiding the field or destroying it lets go of the focus too.
// The text is always valid UTF-8 without control characters (sf::TextBuffer).
//
// Lifetime: the field's nodes live under the parent given (a panel's nodes); the object belongs
// to whoever built it (the panel) and must not outlive the window manager. Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/text_buffer.h"
#include "engine/input/text_event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"

namespace sweetfall {

class MyUiManager;

class TextEntryField {
 public:
  struct Look {
    sf::Vec2 size{480.0f, 96.0f};  // the touch rectangle; the picture is drawn at this size
    int fontSize = 40;
    std::size_t maxLength = 12;  // in characters
    std::string hint;            // shown while the field is empty and has no focus
  };
  // The caret drawn after the text while the field has focus: a thin bar (U+258F) that a typed
  // "|" does not look like.
  static constexpr std::string_view kCaret = "\u258F";

  TextEntryField(MyUiManager& ui, sf::Node& parent, std::string name, sf::Vec2 at, Look look);
  ~TextEntryField();
  TextEntryField(const TextEntryField&) = delete;
  TextEntryField& operator=(const TextEntryField&) = delete;

  [[nodiscard]] const std::string& text() const { return buffer_.text(); }
  void SetText(std::string_view text);
  // Runs when enter is pressed while the field has focus, after the field let go of it.
  void SetConfirmAction(std::function<void()> confirm) { confirm_ = std::move(confirm); }

  [[nodiscard]] bool focused() const;
  void Focus();
  void Blur();
  // Whether the field's nodes exist and are shown.
  [[nodiscard]] bool shown() const { return node_ && node_->activeInHierarchy(); }
  // The field's own node (its picture and touch rectangle); null once its nodes are gone.
  [[nodiscard]] const sf::Node* node() const { return node_.get(); }
  // Whether the field's nodes lie below `ancestor`.
  [[nodiscard]] bool IsBelow(const sf::Node& ancestor) const;

  // One step of typing; the window manager hands it only to the field with focus.
  void Take(const sf::TextEvent& event);

 private:
  void Refresh();

  MyUiManager& ui_;
  sf::NodeRef node_;
  sf::NodeRef label_;
  sf::TextBuffer buffer_;
  std::string hint_;
  std::function<void()> confirm_;
};

}  // namespace sweetfall
