#pragma once
// The one check of a level's content, run on every level as it loads (the game, the simulator
// and `sweetfall-data check` all load levels through LevelManager), so a level the data check
// passes is a level the game plays, and a level the game refuses is refused with the same words.
//
// It refuses what would break play or silently differ from what the file says: values outside
// the limits below, keys without a table row, cells the board reads but that lack their parts,
// collectibles reaching off the board, a goal type that never advances, a negative goal.

#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "game/level/level_field_names.h"
#include "game/level/level_model.h"
#include "game/level/levels_type.h"

namespace sweetfall {

class ConfigTables;

// Limits on the values a level file writes. They keep every score sum far inside 32 bits: the
// win bonus of 999 moves left is under 50 million points.
inline constexpr int kMaxMoves = 999;
inline constexpr int kMaxStarScore = 10'000'000;
inline constexpr int kMaxGoalCount = 9'999;
// One colour always lines up with itself, so a board of random candies could never be filled.
inline constexpr int kFewestSpawnColours = 2;

// Every problem of a level, each naming the field (by its name in `names`) or the cell. `model`
// is the level as built from its file, with the goal's starting count applied.
std::vector<std::string> LevelProblems(const LevelModel& model, LevelsType levelsType,
                                       const LevelFieldNames& names, ConfigTables& tables);

// A level that loaded but failed the check: what() names the file and the first problem (with
// how many more there are); problems() holds them all.
class LevelCheckError : public sf::DataError {
 public:
  LevelCheckError(std::string source, std::vector<std::string> problems);

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

}  // namespace sweetfall
