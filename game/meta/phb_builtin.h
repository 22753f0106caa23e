#pragma once
// What the leaderboard knows without any data from outside: the board it shows when none has
// arrived, the name uploaded for a player who has not chosen one, and the first names shown in
// place of that name on other players' rows.

#include <array>
#include <string_view>

namespace sweetfall {

// The display name of a player who has not chosen one.
inline constexpr std::string_view kPhbDefaultName = "Zest Nova";

// A leaderboard text of 50 entries, levels 530 down to 114, a few under the default name.
extern const std::string_view kPhbSnapshot;

// Shown on row i in place of the default name.
extern const std::array<std::string_view, 50> kPhbFirstNames;

}  // namespace sweetfall
