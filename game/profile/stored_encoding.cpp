/*
 * Translates between profile values and the strings and 32-bit integers of the preference store.
 * Readers fall back to a default for absent keys, and malformed time text also reads as 0. The
 * counting helpers work in 64 bits and saturate, so a stored count can't wrap around.
 */
#include "game/profile/stored_encoding.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace sweetfall {

std::string IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

std::string DailyKey(std::string_view prefix, std::string_view dayTag) {
  return std::string(prefix) + std::string(dayTag);
}

bool ReadFlag(const sf::PrefsStore& store, std::string_view key) {
  return store.GetInt(key, 0) == 1;
}

void WriteFlag(sf::PrefsStore& store, std::string_view key, bool value) {
  store.SetInt(key, value ? 1 : 0);
}

std::int64_t ReadTime64(const sf::PrefsStore& store, std::string_view key) {
  const std::string text = store.GetString(key, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed: "12abc" parses without an error but stops early, while empty or
  // overflowing text reports an error.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole ? value : 0;
}

void WriteTime64(sf::PrefsStore& store, std::string_view key, std::int64_t value) {
  store.SetString(key, std::to_string(value));
}

int SaturatedCount(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int AddToCountAtLeastZero(sf::PrefsStore& store, std::string_view key, int delta) {
  const std::int64_t sum = std::int64_t{store.GetInt(key, 0)} + delta;
  // With 3 stored and a delta of -5, the sum -2 is stored and returned as 0, so the caller isn't
  // told of the shortfall.
  const int stored =
      static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  store.SetInt(key, stored);
  return stored;
}

}  // namespace sweetfall
