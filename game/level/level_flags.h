#pragma once
// Board features a level uses, found by scanning its cells once the level is loaded; other
// parts of the game switch their extra work on only for levels that need it.

#include "game/level/level_model.h"

namespace sweetfall {

struct LevelFlags {
  bool _portal = false;   // some portal cell's key is not "N"
  bool _affect = false;   // some down key is "D" or some obj key contains "MFG"
  bool _iceDown = false;  // some down key contains "ICE"
};

LevelFlags ScanLevelFlags(const LevelModel& model);

}  // namespace sweetfall
