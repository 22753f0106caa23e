/*
 * Maps a level number to the one whose file is loaded, drawing randomly only past 2000.
 */
#include "game/level/level_number.h"

namespace sweetfall {

int ResolveLevelNumber(int level, sf::Random& random) {
  if (level > kLastMappedLevel) return random.Range(500, 1500);
  // Level 1451 gives 3199 AND 1450, which is 1066.
  if (level > kLastLevelWithFile) return (level + 1748) & kLastLevelWithFile;
  return level;
}

}  // namespace sweetfall
