#pragma once
// The bots that play a level: each picks one of the swaps a player could make now. Candidates
// are every selectable piece with each movable orthogonal neighbour for which the move test
// (ObjGeneration::PD_CanRemoveAndSkill) finds a match one way or the other; cells in board order
// (row 0 first, each row from column 0), neighbours below, above, left, right.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/cell.h"

namespace sf {
class Random;
}

namespace sweetfall {
class GameScene;
}

namespace sweetfall::sim {

struct Swap {
  Cell from;
  Cell to;
  bool specialPair = false;      // both pieces carry a special
  bool strong = false;           // it uses or makes a special
  int lined = 0;                 // pieces the swap lines up
  int goalPieces = 0;            // of those, pieces of the level goal's key
  std::vector<Cell> linedCells;  // the cells of the pieces it lines up
};

// Every candidate; with `ranked` false only `from` and `to` are filled in (the move tests that
// rank a swap are skipped: the random bot does not look at them).
std::vector<Swap> CandidateSwaps(GameScene& scene, bool ranked = true);

class Bot {
 public:
  virtual ~Bot() = default;
  // A swap to play now, or nothing when there is none. Draws only from `random`.
  virtual std::optional<Swap> Choose(GameScene& scene, sf::Random& random) = 0;
};

// "random": every candidate equally likely. "greedy": special pairs first, then moves that use or
// make a special, then the most goal pieces, then the most pieces lined up; ties drawn at
// random. "goal": the goal bot (goal_bot.h). Null for an unknown name; "lookahead"
// (lookahead_bot.h) needs the run it plays for and is made by the play command.
std::unique_ptr<Bot> MakeBot(std::string_view name);
inline constexpr const char* kBotNames = "random|greedy";
inline constexpr const char* kPlayBotNames = "random|greedy|goal|lookahead";

}  // namespace sweetfall::sim
