#pragma once
// What the map pays out when it opens after a won level: whatever the level-end record still
// holds (the win panel pays its share itself and clears it), the coins to the balance, the stars
// to the star box and, only while the key event runs, the key to the key box. Paying empties
// those three fields of the record, so nothing can be paid twice, and sets the level's end state
// back to No in every case.

#include <optional>

#include "game/level/play_run_state.h"

namespace sweetfall {

class UserData;

struct LevelEndPayout {
  int coinsBefore = 0;  // the balance the top bar counts up from
  int coin = 0;
  int star = 0;
  int key = 0;

  bool paysAnything() const { return coin > 0 || star > 0 || key > 0; }
};

// After a won level: pays the record out and returns what was paid (perhaps nothing). Nothing
// when the last level was not won.
std::optional<LevelEndPayout> PayLevelEnd(PlayRunState& play, UserData& user);

}  // namespace sweetfall
