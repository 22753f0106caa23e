#pragma once
// The floor of a generated level: the outline of its shape (solid holes "N"), then the floor
// features of the recipe: gaps that pieces fall through, a row of holes crossed by portals, and
// drop-in cells along the top.

#include "engine/core/random.h"
#include "tools/levels/level_board.h"
#include "tools/levels/recipe.h"

namespace sweetfall::levels {

void ShapeFloor(const Recipe& recipe, LevelBoard& board, sf::Random& random);

}  // namespace sweetfall::levels
