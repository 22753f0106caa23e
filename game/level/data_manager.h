#pragma once
// The play record of the level being played: moves left and made, time, score, stars and the
// boosters chosen before the level. It lives in the run state, so it survives the game scene
// (the end-of-level panels and the map read it); GameDataInit resets it at each level start.

#include <cstdint>
#include <vector>

#include "engine/core/game_time.h"
#include "game/profile/props_types.h"

namespace sweetfall {

class UserData;

class DataManager {
 public:
  // A level-count constant of the profile (cap of the level-box target).
  static constexpr int iLevelMax = 200;

  int moveStep() const { return moveStep_; }
  // Moves left never go below 0.
  void SetMoveStep(int value) { moveStep_ = value < 0 ? 0 : value; }

  // Starts the record for a level written with `levelMoveStep` moves. Strong players (highest
  // unlocked level 801+ or 1001+, owning 11+ in-level boosters) get 3 or 5 moves fewer, but
  // never 4 or fewer after the cut.
  void GameDataInit(int levelMoveStep, const UserData& user);

  // Adds to the score, stopping at the largest score rather than wrapping round into negatives.
  void AddScore(std::int64_t points);

  int alreadyMoveStep = 0;  // moves made in this level
  sf::Ticks gameTime = 0;   // game time spent in this level
  int score = 0;            // changed through AddScore
  int star = 0;
  std::vector<PlayPropsSkillType> playUsePropsList;  // pre-level boosters, in item order
  bool adPlay = false;  // the level was entered through a rewarded advert

 private:
  int moveStep_ = 0;
};

}  // namespace sweetfall
