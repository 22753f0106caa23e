#pragma once
// Boards the level-play tests share, written as piece tokens, top row first (piece_level.h).

#include <string>
#include <vector>

#include "tests/game/match/piece_level.h"

namespace sweetfall::testing {

// No line stands on it. Dragging (1, 2) right or up lines up A's in row 1; dragging it down, or
// (0, 0) right, is refused.
inline const std::vector<std::string> kSwapBoard = {
    "C A B C",
    "B C A B",
    "A A B A",
    "B C C A",
};

// A level of kSwapBoard with `moves` moves, goal type 2 with ten collectibles to find (there are
// none, so the goal is never met by play).
inline LevelSource SwapLevel(int moves = 20) {
  LevelSource level = PieceLevel(kSwapBoard);
  level.moves = moves;
  return level;
}

}  // namespace sweetfall::testing
