/*
 * Applies typing events to a UTF-8 string limited in characters, not bytes. Append admits only
 * whole, well-formed characters that are not ASCII controls and counts each in `length_`;
 * RemoveLast relies on that to take off exactly one.
 */
#include "engine/input/text_buffer.h"

#include <cstdint>

#include "engine/nrbf/utf8.h"

namespace sf {
namespace {

// UTF-8 bytes after the lead byte have the form 10xxxxxx.
bool IsContinuation(char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0u) == 0x80u; }

bool IsControl(char byte) {
  const auto value = static_cast<std::uint8_t>(byte);
  return value < 0x20u || value == 0x7Fu;
}

// Length of the character a lead byte of well-formed UTF-8 starts.
std::size_t CharacterLength(char lead) {
  // Holds for lead bytes only: 0xC3 gives 2 and 0xE2 gives 3, but a continuation byte such as 0xA9
  // would also give 2.
  const auto value = static_cast<std::uint8_t>(lead);
  if (value < 0x80u) return 1;
  if (value < 0xE0u) return 2;
  if (value < 0xF0u) return 3;
  return 4;
}

}  // namespace

bool TextBuffer::Apply(const TextEvent& event) {
  switch (event.kind) {
    case TextEvent::Kind::Typed:
      return Append(event.text);
    case TextEvent::Kind::Backspace:
      return RemoveLast();
    case TextEvent::Kind::Enter:
      return false;
  }
  return false;
}

void TextBuffer::Set(std::string_view text) {
  text_.clear();
  length_ = 0;
  Append(text);
}

bool TextBuffer::Append(std::string_view typed) {
  bool changed = false;
  while (!typed.empty() && length_ < maxCharacters_) {
    // The well-formed run up to the first fault is taken; the faulty byte is skipped.
    const auto fault = nrbf::FindUtf8Fault(typed);
    // For the bytes 'a', 0xFF, 'b' the fault is at offset 1: "a" is taken, two bytes are dropped,
    // and the next round starts at 'b'.
    std::string_view valid = typed.substr(0, fault ? fault->offset : typed.size());
    typed.remove_prefix(fault ? fault->offset + 1 : typed.size());
    while (!valid.empty() && length_ < maxCharacters_) {
      const std::size_t size = CharacterLength(valid.front());
      // Skipped control characters do not count towards the limit.
      if (size > 1 || !IsControl(valid.front())) {
        text_.append(valid.substr(0, size));
        ++length_;
        changed = true;
      }
      valid.remove_prefix(size);
    }
  }
  return changed;
}

bool TextBuffer::RemoveLast() {
  if (text_.empty()) return false;
  while (IsContinuation(text_.back())) text_.pop_back();
  // Takes the lead byte, where the loop above stopped: for 0xC3 0xA9 the loop drops 0xA9 and this
  // drops 0xC3.
  text_.pop_back();
  --length_;
  return true;
}

}  // namespace sf
