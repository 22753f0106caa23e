#pragma once
// The board at one moment a run stood still (the controller took input again, at the level's
// opening and after each move), as a replay keeps it: where two runs of the same touches part,
// the first still board that differs says when, and its rows show how.

#include <cstdint>
#include <string>
#include <vector>

namespace sweetfall::sim {

struct StillBoard {
  std::int64_t frame = 0;
  int movesMade = 0;               // moves the level had counted by then
  std::string digest;              // OutcomeDigest of the board, score, moves left and goal
  std::vector<std::string> board;  // BoardRows, top row first
  friend bool operator==(const StillBoard&, const StillBoard&) = default;
};

}  // namespace sweetfall::sim
