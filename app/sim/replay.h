#pragma once
// A replay file: what a recorded run needs to be played again (level, seed, every touch with
// its frame) and what it must come to (the frame count, the result and a digest of the final
// board, score and goal). JSON, one object:
//
//   {"format": "sweetfall-replay", "version": 1, "level": 3, "seed": 7, "bot": "greedy",
//    "frames": 1234, "result": "win", "digest": "9f0c...",
//    "touches": [[frame, "began"|"moved"|"ended", x, y], ...]}
//
// A run that took the extra-moves offers carries "accept_offers": true (after "digest"); the
// field is left out otherwise.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace sweetfall::sim {

struct Replay {
  int level = 1;
  std::uint64_t seed = 1;
  std::string bot;
  std::int64_t frames = 0;
  std::string result;
  std::string digest;
  std::vector<TimedTouch> touches;
  bool acceptOffers = false;
};

// Sixteen hex digits (FNV-1a, 64 bits) over the board rows, the score, the moves left, the goal
// count and the result.
std::string OutcomeDigest(const std::vector<std::string>& board, const RunOutcome& outcome);

void WriteReplay(const std::filesystem::path& file, const Replay& replay);
// Throws sf::DataError naming the file and the field when it is not a valid replay.
Replay ReadReplay(const std::filesystem::path& file);

}  // namespace sweetfall::sim
