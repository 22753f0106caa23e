#pragma once
// A generated level as the text of its file in content/levels: the shipped layout (one board row
// per line), with the recipe and seed that made it beside the level's name.

#include <cstdint>
#include <string>

#include "tools/levels/level_layout.h"
#include "tools/levels/recipe.h"

namespace sweetfall::levels {

// Star scores until the balance tool measures the level.
struct StarScores {
  int one = 0;
  int two = 0;
  int three = 0;
};
StarScores FirstStarScores(int moves);

std::string LevelFileText(int number, const Recipe& recipe, std::uint64_t seed,
                          const LaidOutLevel& level);

}  // namespace sweetfall::levels
