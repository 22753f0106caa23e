/*
 * Sets up the play record at level start and keeps its moves and score within bounds.
 */
#include "game/level/data_manager.h"

#include <algorithm>
#include <limits>

#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

constexpr int kStrongPlayerBoosters = 11;
constexpr int kFewestMovesAfterCut = 5;

int StrongPlayerCut(const UserData& user) {
  const int passLevel = user.DB_PassLevel();
  if (passLevel < 801 || user.GetAllPropsCount() < kStrongPlayerBoosters) return 0;
  return passLevel >= 1001 ? 5 : 3;
}

}  // namespace

void DataManager::GameDataInit(int levelMoveStep, const UserData& user) {
  // playUsePropsList and adPlay are not touched here and keep what they held.
  alreadyMoveStep = 0;
  gameTime = 0;
  SetMoveStep(levelMoveStep);
  if (const int cut = StrongPlayerCut(user); cut > 0) {
    SetMoveStep(moveStep() - cut);
    // For example, 8 moves with a cut of 5 would leave 3, so the level starts with 5.
    if (moveStep() < kFewestMovesAfterCut) SetMoveStep(kFewestMovesAfterCut);
  }
  score = 0;
  star = 0;
}

void DataManager::AddScore(std::int64_t points) {
  constexpr std::int64_t kLowest = 0;
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  // The sum is 64-bit, so it is clamped before it narrows to int.
  score = static_cast<int>(std::clamp(score + points, kLowest, kHighest));
}

}  // namespace sweetfall
