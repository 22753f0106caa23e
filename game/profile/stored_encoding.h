#pragma once
// How the profile's values are laid out in the preference store, shared by every accessor:
//   indexed key  prefix + decimal integer                       ("LevelStar" + 12 -> "LevelStar12")
//   daily key    prefix + today's day tag "yyyyMMdd"            ("qmbSignOk20240611")
//   flag         integer 1 or 0; true only when exactly 1       (2 or -1 read as false)
//   count        plain integer
//   64-bit time  decimal text of a signed 64-bit integer, default "0" (the store's integers are
//                32-bit); text that is not a whole decimal number reads as 0

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

namespace sweetfall {

std::string IndexedKey(std::string_view prefix, int index);
// A key that reads as absent again on the next calendar day, without anything being cleared.
std::string DailyKey(std::string_view prefix, std::string_view dayTag);

bool ReadFlag(const sf::PrefsStore& store, std::string_view key);
void WriteFlag(sf::PrefsStore& store, std::string_view key, bool value);

std::int64_t ReadTime64(const sf::PrefsStore& store, std::string_view key);
void WriteTime64(sf::PrefsStore& store, std::string_view key, std::int64_t value);

// A sum or product formed in 64 bits, brought back to the store's 32-bit integers by saturating
// at their limits rather than wrapping.
int SaturatedCount(std::int64_t value);

// Stores the count plus `delta`, never below 0 and never past the largest 32-bit integer;
// returns what was stored.
int AddToCountAtLeastZero(sf::PrefsStore& store, std::string_view key, int delta);

}  // namespace sweetfall
