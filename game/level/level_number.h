#pragma once
// Which level file a level number loads. Numbers past the last designed level reuse designed
// ones, so the map can go on without a file for every number.

#include "engine/core/random.h"

namespace sweetfall {

inline constexpr int kLastLevelWithFile = 1450;
inline constexpr int kLastMappedLevel = 2000;

// Up to 1450 a level loads its own file; 1451 to 2000 map to (level + 1748) AND 1450 (one of 32
// levels from 1024 to 1450); past 2000 a level from 500 to 1499 is drawn from `random`, and a
// draw past 1450 is mapped like 1451 to 2000, so every number loads a file that exists.
int ResolveLevelNumber(int level, sf::Random& random);

}  // namespace sweetfall
