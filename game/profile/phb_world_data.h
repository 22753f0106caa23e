#pragma once
// The leaderboard text the profile keeps under "PhbWorldData": entries separated by "|", the
// fields of an entry by ","; field 0 is the player id, field 1 the display name, field 2 the
// number of levels passed in decimal, further fields are ignored. Empty entries and empty
// fields are dropped when splitting, so "a11,joa,,530" has the three fields "a11", "joa" and
// "530". The entries are in the order they are shown, best first.
//
// The text comes from outside the game (the host fills it), so reading it never fails: an entry
// with fewer than three fields, or whose level is not a whole number that fits an int, is
// skipped and counted; reading stops after `limit` entries, so a huge text costs no more than
// the entries shown.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sweetfall {

inline constexpr char kPhbEntrySeparator = '|';
inline constexpr char kPhbFieldSeparator = ',';

struct PhbEntry {
  std::string id;
  std::string name;
  int level = 0;

  friend bool operator==(const PhbEntry&, const PhbEntry&) = default;
};

struct PhbWorldData {
  std::vector<PhbEntry> entries;
  // Entries left out for too few fields or a level that is not a number.
  int skipped = 0;
};

PhbWorldData ReadPhbWorldData(std::string_view text, std::size_t limit);

}  // namespace sweetfall
