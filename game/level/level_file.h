#pragma once
// Reads one level file's JSON text into the level model. Every field is checked: an absent
// field, a value of the wrong JSON type, a layer whose shape differs from the board size or a
// board size outside 1..kMaxBoardSide is an sf::DataError naming the file and the JSON path.

#include <string>
#include <string_view>

#include "game/level/level_field_names.h"
#include "game/level/level_model.h"
#include "game/level/levels_type.h"

namespace sweetfall {

// The largest board side a level may declare; it bounds what a hostile file can allocate.
inline constexpr int kMaxBoardSide = 20;

struct LevelFile {
  LevelModel model;  // with the goal's starting count applied
  LevelsType levelsType = LevelsType::_1;
};

// `source` names the file in errors (for example "qmbLevel_7.data").
LevelFile ParseLevelFile(std::string_view text, const std::string& source,
                         const LevelFieldNames& names);

}  // namespace sweetfall
