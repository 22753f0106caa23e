#include "game/level/level_number.h"

namespace sweetfall {
namespace {

int MapPastLastFile(int level) { return (level + 1748) & kLastLevelWithFile; }

}  // namespace

int ResolveLevelNumber(int level, sf::Random& random) {
  if (level > kLastMappedLevel) {
    // The draw reaches 1451 to 1499, which have no file: those go the way of 1451 to 2000.
    const int drawn = random.Range(500, 1500);
    return drawn > kLastLevelWithFile ? MapPastLastFile(drawn) : drawn;
  }
  if (level > kLastLevelWithFile) return MapPastLastFile(level);
  return level;
}

}  // namespace sweetfall
