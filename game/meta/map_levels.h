#pragma once
// How each level button of the map looks, and how many levels ship (the map hides buttons past
// the last one).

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

}  // namespace sweetfall
