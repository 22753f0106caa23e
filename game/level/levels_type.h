#pragma once
// The goal type of a level. A level file may name a number outside 1 to 8; such a level counts
// no targets and its goal never advances, so the enum is stored as read, not clamped.

namespace sweetfall {

enum class LevelsType {
  _1 = 1,  // spread the down-layer key "D" over every playable cell
  _2 = 2,  // collect the collectibles
  _3 = 3,  // free the "J" pieces held under top blockers
  _4 = 4,  // bring "H" pieces down to row 0 or 1
  _5 = 5,  // finish the multi-stage "S" pieces
  _6 = 6,  // empty the strawberry boxes ("CM" pieces)
  _7 = 7,  // catch the "YU" fish pieces
  _8 = 8,  // remove the "MB" pieces
};

}  // namespace sweetfall
