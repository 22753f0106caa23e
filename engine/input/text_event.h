#pragma once
// One step of typing into a text field: text the keyboard produced (UTF-8, as the platform's
// text input delivers it, which may be several characters at once), the backspace key, or the
// enter key. The window's event source makes them from SDL's text and key events; headless runs
// and tests make them by hand.

#include <string>

namespace sf {

struct TextEvent {
  enum class Kind { Typed, Backspace, Enter };

  Kind kind = Kind::Typed;
  std::string text;  // the typed text; empty for the two keys

  friend bool operator==(const TextEvent&, const TextEvent&) = default;
};

}  // namespace sf
