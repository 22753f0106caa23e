#pragma once
// A replay file: what a recorded run needs to be played again (level, seed, every touch with
// its frame), what it must come to (the frame count, the result and a digest of the final
// board, score and goal), and the board at every moment it stood still, so a run that parts
// from it can say where. JSON, one object:
//
//   {"format": "sweetfall-replay", "version": 2, "level": 3, "seed": 7, "bot": "greedy",
//    "frames": 1234, "result": "win", "digest": "9f0c...",
//    "touches": [[frame, "began"|"moved"|"ended", x, y], ...],
//    "stills": [[frame, moves made, "digest", ["board row", ...]], ...]}
//
// A run that took the extra-moves offers carries "accept_offers": true (after "digest"); the
// field is left out otherwise. Files of version 1 have no "stills"; they still replay, checked
// on their final state only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/still_board.h"
#include "app/sim/timed_touch.h"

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
  std::vector<StillBoard> stills;
  friend bool operator==(const Replay&, const Replay&) = default;
};

// The file's text (the newest version); ParseReplayText reads it back to an equal Replay.
std::string ReplayText(const Replay& replay);
// Throws sf::DataError naming `source` and the field when `text` is not a valid replay.
Replay ParseReplayText(std::string_view text, const std::string& source);

// Throws sf::DataError naming the file and the reason when it cannot be written.
void WriteReplay(const std::filesystem::path& file, const Replay& replay);
// Throws sf::DataError naming the file and the field when it is not a valid replay.
Replay ReadReplay(const std::filesystem::path& file);

}  // namespace sweetfall::sim
