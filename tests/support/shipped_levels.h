#pragma once
// The levels shipped with the game (content/levels/<N>.json), as level sources a BoardFixture
// can play, so tests and benchmarks run the real boards.

#include <string>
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

// The shipped levels above `after` in blocks of `size` (block b holds levels b * size + 1 to
// (b + 1) * size): the blocks holding at least one of them, ascending, as parameters of a test
// that plays a block at a time.
std::vector<int> ShippedLevelBlocks(int size, int after = 0);
// "Levels<first>To<last>": the test name of block `block` of `size` levels.
std::string LevelBlockName(int block, int size);

}  // namespace sweetfall::testing
