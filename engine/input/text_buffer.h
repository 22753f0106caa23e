#pragma once
// The text of an entry field as the player edits it. Typed text is appended a character (a
// Unicode code point) at a time until the field holds its limit; the rest of a typed chunk is
// dropped. Backspace removes the last character whole, never half of its bytes. Control
// characters (a tab, a newline) and bytes that are not well-formed UTF-8 are dropped, so the
// text is always valid UTF-8 whatever a platform or a script hands in.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/text_event.h"

namespace sf {

class TextBuffer {
 public:
  explicit TextBuffer(std::size_t maxCharacters) : maxCharacters_(maxCharacters) {}

  // Applies a typed text or a backspace; returns whether the text changed. Enter changes
  // nothing here (what it confirms is the field's business).
  bool Apply(const TextEvent& event);
  // Replaces the text, with the same filtering and limit as typing.
  void Set(std::string_view text);

  [[nodiscard]] const std::string& text() const { return text_; }
  [[nodiscard]] std::size_t length() const { return length_; }
  [[nodiscard]] std::size_t maxLength() const { return maxCharacters_; }

 private:
  bool Append(std::string_view typed);
  bool RemoveLast();

  std::size_t maxCharacters_;
  std::string text_;
  std::size_t length_ = 0;  // in characters
};

}  // namespace sf
