#pragma once
// The levels shipped with the game (content/levels/<N>.json), as level sources a BoardFixture
// can play, so tests and benchmarks run the real boards.

#include <vector>

#include "tests/support/level_fixture.h"

namespace sweetfall::testing {

// The numbers of the shipped levels, ascending; empty when the folder holds none.
std::vector<int> ShippedLevelNumbers();

// Shipped level `number` as a level source: its name, moves, goal, colours and every board
// layer as they are in the file (the score thresholds, which do not change the board, are the
// source's own). Throws std::runtime_error when the file is missing or not a level of that
// shape.
LevelSource ShippedLevel(int number);

}  // namespace sweetfall::testing
