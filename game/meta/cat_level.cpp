#include "game/meta/cat_level.h"

namespace sweetfall {
namespace {

// The points where level `level` ends: 10 L (L + 1).
constexpr int LevelEnd(int level) { return 10 * level * (level + 1); }

constexpr int kTopLevelPoints = LevelEnd(CatLevel::kMaxLevel - 1);
constexpr int kTopLevelSpan = 1000;

}  // namespace

CatLevel CatLevel::Of(int points) {
  if (points < 0) points = 0;
  if (points >= kTopLevelPoints) return {kMaxLevel, 0, kTopLevelSpan};
  int level = 1;
  while (points >= LevelEnd(level)) ++level;
  return {level, points - LevelEnd(level - 1), 20 * level};
}

}  // namespace sweetfall
