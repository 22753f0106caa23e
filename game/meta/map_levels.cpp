/*
 * Picks the look of a map button from the player's progress and counts the level files on disk.
 */
#include "game/meta/map_levels.h"

#include <filesystem>
#include <string>

#include "game/data/my_data.h"

namespace sweetfall {

// With passLevel 7, level 6 is Open, level 7 is Current and level 8 is Locked.
LevelButtonState LevelButtonStateOf(int level, int passLevel) {
  if (level < passLevel) return LevelButtonState::Open;
  return level == passLevel ? LevelButtonState::Current : LevelButtonState::Locked;
}

std::string_view LevelButtonSprite(LevelButtonState state) {
  switch (state) {
    case LevelButtonState::Open:
      return "level_button_open";
    case LevelButtonState::Current:
      return "level_button_current";
    case LevelButtonState::Locked:
      break;
  }
  return "level_button_locked";
}

// Counting stops at the first gap: with files for levels 1, 2 and 4 the result is 2, even if limit
// is higher.
int ShippedLevelCount(const MyData& data, int limit) {
  const std::filesystem::path folder = data.root() / MyData::kLevelFolder;
  int count = 0;
  while (count < limit) {
    // With an error code the file check reports failure as false instead of throwing, so an
    // unreadable entry ends the count like a missing one.
    std::error_code error;
    const std::string file = MyData::LevelFileName(std::to_string(count + 1));
    if (!std::filesystem::is_regular_file(folder / file, error)) break;
    ++count;
  }
  return count;
}

}  // namespace sweetfall
