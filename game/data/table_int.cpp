/*
 * Converts a cell to a number in three steps: trim both ends, take at most one sign, then add up
 * the digits.
 */
#include "game/data/table_int.h"

namespace sweetfall {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<std::int32_t> ParseTableInt(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Stops blank text and a lone sign; the digit loop would not run for them and the result would
  // be 0.
  if (text.empty()) return std::nullopt;

  // The magnitude is bounded digit by digit, so no text can overflow the accumulator.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  // Kept positive for both signs. The negative limit is one higher, so "-2147483648" parses while
  // "2147483648" gives nothing.
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace sweetfall
