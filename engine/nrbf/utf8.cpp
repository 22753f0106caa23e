/*
 * Finds the first place where a text stops being well-formed UTF-8 and puts the reason into words.
 * FindUtf8Fault walks the bytes sequence by sequence, taking the length from the lead byte and the
 * allowed second byte from a small range table. The Describe helpers run only after a check has
 * failed and rely on what that check already ruled out. No state is kept between calls.
 */
#include "engine/nrbf/utf8.h"

#include <cstdint>

#include <fmt/core.h>

namespace sf::nrbf {
namespace {

// Continuation bytes have the top bits 10, so the mask leaves 0x80 for 0x80 to 0xBF.
bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0u) == 0x80u; }

std::string Hex(std::uint8_t byte) { return fmt::format("0x{:02X}", byte); }

std::string Pair(std::uint8_t lead, std::uint8_t second) {
  return fmt::format("(0x{:02X} 0x{:02X})", lead, second);
}

// The range the second byte of a sequence must fall in: tighter than 80..BF after the lead
// bytes whose plain range would admit overlong forms, surrogates or values above U+10FFFF.
struct SecondByteRange {
  std::uint8_t low;
  std::uint8_t high;
};

// Each narrowed bound sits on a code point limit: E0 A0 starts at U+0800, ED 9F ends at U+D7FF
// just below the surrogates, F0 90 starts at U+10000 and F4 8F ends at U+10FFFF.
SecondByteRange SecondRangeAfter(std::uint8_t lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {0x80, 0xBF};
  }
}

std::string DescribeBadSecondByte(std::uint8_t lead, std::uint8_t second) {
  if (!IsContinuation(second)) return "a sequence cut short by byte " + Hex(second);
  if (lead == 0xED) return "a UTF-16 surrogate " + Pair(lead, second);
  if (lead == 0xF4) return "a code point above U+10FFFF " + Pair(lead, second);
  // Only E0 and F0 are left here: a continuation byte can be out of range only after the four
  // narrowed leads, and ED and F4 are handled above.
  return "an overlong encoding " + Pair(lead, second);
}

// Length of the sequence a lead byte starts, or 0 when the byte can never start one.
std::size_t SequenceLength(std::uint8_t lead) {
  // C0 and C1 are left out because they could only encode values below U+0080, which take one
  // byte.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::string DescribeBadLead(std::uint8_t lead) {
  if (IsContinuation(lead)) return "a continuation byte " + Hex(lead) + " with no lead byte";
  if (lead == 0xC0 || lead == 0xC1) return "an overlong encoding (lead byte " + Hex(lead) + ")";
  // C2 to F4 have a length and never get here, so this covers F5 to F7.
  if (lead <= 0xF7) return "a code point above U+10FFFF (lead byte " + Hex(lead) + ")";
  return "byte " + Hex(lead) + ", which never occurs in UTF-8";
}

}  // namespace

std::optional<Utf8Fault> FindUtf8Fault(std::string_view text) {
  const auto byte_at = [&text](std::size_t index) {
    return static_cast<std::uint8_t>(text[index]);
  };
  std::size_t index = 0;
  while (index < text.size()) {
    const std::uint8_t lead = byte_at(index);
    if (lead < 0x80) {
      ++index;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    if (length == 0) return Utf8Fault{index, DescribeBadLead(lead)};
    for (std::size_t k = 1; k < length; ++k) {
      // Tested byte by byte, so a bad second byte is named even when the text ends right after it:
      // F4 90 at the end is reported as above U+10FFFF, not as cut short.
      if (index + k >= text.size()) {
        return Utf8Fault{index, "a sequence cut short by the end of the text"};
      }
      const std::uint8_t next = byte_at(index + k);
      if (k == 1) {
        const SecondByteRange range = SecondRangeAfter(lead);
        if (next < range.low || next > range.high) {
          return Utf8Fault{index, DescribeBadSecondByte(lead, next)};
        }
      } else if (!IsContinuation(next)) {
        return Utf8Fault{index, "a sequence cut short by byte " + Hex(next)};
      }
    }
    index += length;
  }
  return std::nullopt;
}

}  // namespace sf::nrbf
