#pragma once
// Starting counts of the level goal, computed from the board when the level file leaves the
// count open (written value 0) and always for the strawberry boxes of goal type 6.

#include <string_view>

#include "game/level/level_model.h"
#include "game/level/levels_type.h"

namespace sweetfall {

// An uncovered "J" is not a target: goal type 3 turns it into a random candy with no special.
inline constexpr std::string_view kRandomCandyCell = "@#@#0#@#";
// Each box anchor of goal type 6 holds this many strawberries.
inline constexpr int kStrawberriesPerBox = 9;

// The count of targets on the board for goal type `type`; 0 for types without board targets
// (4, 7, 8 and any number outside 1 to 8). For type 3 it also rewrites every uncovered "J"
// piece of the obj layer to kRandomCandyCell, so only covered ones enter the board.
int TargetCount(LevelModel& model, LevelsType type);

// Goal type 1: the number of playable cells (floor key neither "N" nor "E"); 0 for other types.
int TotalDownAffectTargetCount(const LevelModel& model, LevelsType type);

// Replaces the goal's written value by the board's count when it is 0 or the type is 6; goal
// type 1 counts the cells still to cover and records the playable cells in totalValue.
void ApplyStartingCount(LevelObject& goal, LevelModel& model, LevelsType type);

}  // namespace sweetfall
