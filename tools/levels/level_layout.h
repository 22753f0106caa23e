#pragma once
// Lays out a level from its recipe and seed: the floor (board_shape.h), then the goal's pieces
// or cells, then each extra on cells of its own, every pattern repeated by the recipe's
// symmetry. What did not fit is left out; the goal always gets at least one of its items or
// Layout throws std::runtime_error.

#include <cstdint>
#include <string>

#include "tools/levels/level_board.h"
#include "tools/levels/recipe.h"

namespace sweetfall::levels {

struct LaidOutLevel {
  LevelBoard board;
  int goalValue = 0;  // the count written in the file; 0 lets the game count the board
};

LaidOutLevel Layout(const Recipe& recipe, std::uint64_t seed);

}  // namespace sweetfall::levels
