#pragma once
// Which levels the map's placeholder grid shows, and how each level button looks. The grid runs
// from level 1 to a few levels past the newest unlocked one, never past the levels shipped, and
// keeps to the rows that fit on one screen (the last rows, so the newest level stays in view).

#include <string_view>

namespace sweetfall {

class MyData;

enum class LevelButtonState {
  Open,     // passed: number and best stars
  Current,  // the newest unlocked level: number and best stars
  Locked,   // not reached yet: no number, no stars
};

// The state of `level` when the highest unlocked level is `passLevel`.
LevelButtonState LevelButtonStateOf(int level, int passLevel);
// "level_button_open", "level_button_current" or "level_button_locked".
std::string_view LevelButtonSprite(LevelButtonState state);

// How many levels are shipped: the level files from 1 on up to the first one missing, counting
// at most `limit`.
int ShippedLevelCount(const MyData& data, int limit);

struct ShownLevels {
  static constexpr int kColumns = 5;
  static constexpr int kRows = 6;
  // Levels past the newest unlocked one that the grid shows (locked).
  static constexpr int kLevelsAhead = 5;

  int first = 1;
  int last = 0;  // below first: no level at all

  int count() const { return last < first ? 0 : last - first + 1; }
};

// The levels of the grid: 1 .. max(passLevel, 1) + kLevelsAhead, at most `shipped`; of more than
// kColumns x kRows levels only the last rows, starting at the beginning of a row.
ShownLevels MapShownLevels(int passLevel, int shipped);

}  // namespace sweetfall
