// Random play on every shipped level with the real specials manager. After every frame the grid
// and the pieces agree: each cell's piece has that cell as its pos and no piece is in two cells.
// At the end of the level start and of every move (the board still, second blasts fired, a dead
// board reshuffled) the board must hold together: each cell's piece is live, at rest and stands
// where its pos says, no piece is in two cells or lost off the board, the board and the piece pool
// share no piece, no falling piece hangs over an empty cell, no line of three is left, every
// cascade ends within 60 s of game time, nothing throws, and every move the move test finds is one
// the rule check accepts. Swaps of two specials are preferred when there are some, then swaps that
// use or make a special.
//
// The hand-made levels get 8 seeds of 15 moves each, or 2 seeds in sanitizer builds;
// SWEETFALL_PROPERTY_SEEDS and SWEETFALL_PROPERTY_MOVES override them for a longer soak. Every
// other shipped level plays 5 moves of one seed, its level number; SWEETFALL_PROPERTY_RUN_SEED=S
// adds S to every such seed to play another sample; they run in blocks of a hundred levels, one
// test each. A failure prints the level, the seed, the moves played and the board; the same
// level and seed replay the same moves (--gtest_filter='ShippedLevels/*Level<N>' runs one
// hand-made level, 'ShippedLevels/*Levels<A>To<B>' a block of generated ones).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/scene/game_scene.h"
#include "tests/support/board_fixture.h"
#include "tests/support/move_player.h"
#include "tests/support/shipped_levels.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::MoveEnd;
using testing::SwapChoice;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSeeds = 2;
#else
constexpr int kDefaultSeeds = 8;
#endif
constexpr int kDefaultMoves = 15;
// Levels up to this one were made by hand and are played deeply; the generated ones are sampled.
constexpr int kLastHandMadeLevel = 24;
constexpr int kSampleMoves = 5;
// Game seconds a single wait for a still board may take before the cascade counts as endless.
constexpr double kSettleSeconds = 60.0;
// How often a run prefers a swap of two specials, when there is one, and else a swap that uses
// or makes a special, when there is one.
constexpr float kPreferSpecialPair = 0.5f;
constexpr float kPreferStrong = 0.5f;

// The positive number in the environment variable `name`, or `otherwise`.
int FromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  const int value = text == nullptr ? 0 : std::atoi(text);
  return value > 0 ? value : otherwise;
}

// The seed offset of the generated levels' sample: 0, or SWEETFALL_PROPERTY_RUN_SEED to play
// another sample; printed once.
std::uint64_t SampleSeed() {
  static const std::uint64_t seed = [] {
    const int chosen = FromEnvironment("SWEETFALL_PROPERTY_RUN_SEED", 0);
    fmt::print(
        "generated levels sampled with seed offset {} (SWEETFALL_PROPERTY_RUN_SEED=N "
        "plays another sample)\n",
        chosen);
    return static_cast<std::uint64_t>(chosen);
  }();
  return seed;
}

std::string CellText(Cell cell) { return fmt::format("({},{})", cell.row, cell.column); }

using Problems = std::vector<std::string>;

// Each cell's piece stands where its pos says, and no piece is in two cells; fills `onBoard`.
void CheckGridAgreesWithPos(const ObjGeneration& generation, std::set<const Obj*>& onBoard,
                            Problems& problems) {
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int column = 0; column < generation.objArray().columns(); ++column) {
      const Obj* piece = generation.objArray().at(row, column);
      if (piece == nullptr) continue;
      const std::string at = CellText({row, column});
      if (!onBoard.insert(piece).second) {
        problems.push_back("a piece is in two cells, one is " + at);
      }
      if (piece->data.pos.x != static_cast<float>(row) ||
          piece->data.pos.y != static_cast<float>(column)) {
        problems.push_back(fmt::format("the piece at {} has pos ({}, {})", at, piece->data.pos.x,
                                       piece->data.pos.y));
      }
    }
  }
}

// Each cell's piece is live, on the board and at rest.
void CheckCellsAtRest(const ObjGeneration& generation, Problems& problems) {
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int column = 0; column < generation.objArray().columns(); ++column) {
      const Obj* piece = generation.objArray().at(row, column);
      if (piece == nullptr) continue;
      const std::string at = CellText({row, column});
      if (!piece->exists()) problems.push_back("the piece at " + at + " was destroyed");
      if (!piece->activeSelf()) problems.push_back("the piece at " + at + " is inactive (pooled)");
      // Second blasts have been fired by now, so nothing waits for one either.
      if (piece->data.objState() != ObjState::None) {
        problems.push_back(fmt::format("the piece at {} is in state {}", at,
                                       static_cast<int>(piece->data.objState())));
      }
    }
  }
}

// No live piece is lost off the board, and the pool holds no piece of the board.
void CheckPool(const PoolManager& pool, const std::set<const Obj*>& onBoard, Problems& problems) {
  std::size_t inactive = 0;
  for (const Obj* piece : pool.objs()) {
    if (!piece->exists()) continue;
    if (!piece->activeSelf()) {
      ++inactive;
    } else if (onBoard.count(piece) == 0) {
      problems.push_back(fmt::format("a live piece {} with pos ({}, {}) is off the board",
                                     piece->data.key, piece->data.pos.x, piece->data.pos.y));
    }
  }
  // Only the pool deactivates pieces and only it reactivates them, so it holds exactly the
  // inactive live pieces unless a piece went back to the board (or was destroyed) while pooled.
  if (inactive != pool.pooledCount()) {
    problems.push_back(fmt::format("the pool holds {} pieces but {} live pieces are inactive",
                                   pool.pooledCount(), inactive));
  }
}

// No piece that falls hangs over an empty cell it could fall into.
void CheckNothingHangs(GameScene& scene, Problems& problems) {
  const ObjGeneration& generation = scene.objGeneration();
  for (int row = 0; row + 1 < generation.objArray().rows(); ++row) {
    for (int column = 0; column < generation.objArray().columns(); ++column) {
      const Obj* above = generation.GetObj(row + 1, column);
      if (generation.GetObj(row, column) == nullptr && HasFloor(scene, row, column) &&
          !HasTop(scene, row, column) && above != nullptr && above->data.drop &&
          !HasTop(scene, row + 1, column)) {
        problems.push_back(fmt::format("{} at {} hangs over the empty cell below it",
                                       above->data.key, CellText({row + 1, column})));
      }
    }
  }
}

// No line of three candies of one colour is left on the board (colour bombs and pieces under a
// blocker that keeps them out of lines do not count). A line is only looked for from a piece
// that is swapped, lands, is dealt by a shuffle or loses its blocker; a piece under a blocker is
// never looked from, a special stays untested on its cell once it is made, and a piece whose
// blocker goes is looked from at once, while the rest of its match is still being removed. So a
// match that makes a special and runs through locked pieces can leave the special and the
// pieces that stayed in a line on a still board: a line holding both a special and a piece
// under a blocker is allowed.
void CheckNoLineLeft(GameScene& scene, Problems& problems) {
  const ObjGeneration& generation = scene.objGeneration();
  const auto colour = [&](Cell cell) {
    const Obj* piece = generation.GetObj(cell.row, cell.column);
    // A colour bomb made from a line keeps its candy's colour but never lines up.
    if (piece == nullptr || piece->data.type >= kColourBombType ||
        piece->data.skillType == SkillType::C_SKILL || TopCutsLines(scene, cell.row, cell.column)) {
      return -1;
    }
    return piece->data.type;
  };
  const auto isSpecial = [&](Cell cell) {
    return generation.GetObj(cell.row, cell.column)->data.skillType != SkillType::None;
  };
  const auto isCovered = [&](Cell cell) { return HasTop(scene, cell.row, cell.column); };
  const auto leftByItsMatch = [&](const std::array<Cell, 3>& line) {
    return std::any_of(line.begin(), line.end(), isSpecial) &&
           std::any_of(line.begin(), line.end(), isCovered);
  };
  const auto check = [&](const std::array<Cell, 3>& line, std::string_view direction) {
    const int type = colour(line[0]);
    if (type < 0 || colour(line[1]) != type || colour(line[2]) != type) return;
    if (leftByItsMatch(line)) return;
    problems.push_back(
        fmt::format("a line of three is left in the {} from {}", direction, CellText(line[0])));
  };
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int column = 0; column < generation.objArray().columns(); ++column) {
      check({Cell{row, column}, Cell{row, column + 1}, Cell{row, column + 2}}, "row");
      check({Cell{row, column}, Cell{row + 1, column}, Cell{row + 2, column}}, "column");
    }
  }
}

// What is wrong with a board at the end of a move; empty when nothing is.
Problems BoardProblems(BoardFixture& board) {
  GameScene& scene = board.scene();
  ObjGeneration& generation = scene.objGeneration();
  Problems problems;
  std::set<const Obj*> onBoard;
  CheckGridAgreesWithPos(generation, onBoard, problems);
  CheckCellsAtRest(generation, problems);
  CheckPool(generation.poolManager(), onBoard, problems);
  CheckNothingHangs(scene, problems);
  CheckNoLineLeft(scene, problems);
  return problems;
}

const SwapChoice& ChooseSwap(const std::vector<SwapChoice>& swaps, sf::Random& random) {
  std::vector<const SwapChoice*> pairs;
  std::vector<const SwapChoice*> strong;
  for (const SwapChoice& swap : swaps) {
    if (swap.specialPair) pairs.push_back(&swap);
    if (swap.strong) strong.push_back(&swap);
  }
  const auto pick = [&random](const std::vector<const SwapChoice*>& from) -> const SwapChoice& {
    return *from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
  };
  if (!pairs.empty() && random.Value() < kPreferSpecialPair) return pick(pairs);
  if (!strong.empty() && random.Value() < kPreferStrong) return pick(strong);
  return swaps[static_cast<std::size_t>(random.Range(0, static_cast<int>(swaps.size())))];
}

struct RunTally {
  int moves = 0;
  int specialPairs = 0;
  int lost = 0;
};

class RandomPlay {
 public:
  RandomPlay(int level, std::uint64_t seed, int moves)
      : level_(level),
        seed_(seed),
        moveCount_(moves),
        // The moves are drawn from a stream of their own, so the scene's draws stay as they
        // would be in the game.
        choices_(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(level)) {}

  // Builds the level, plays its start and the moves; on the first fault, fails the test with
  // a report and stops.
  void Run(RunTally& tally) {
    try {
      board_ = std::make_unique<BoardFixture>(testing::ShippedLevel(level_), seed_, level_,
                                              testing::Specials::Real);
      board_->scene().frames().AddEndFrame([this] { CheckFrame(); });
      if (!Ended(testing::StartLevel(*board_, kSettleSeconds), "the level start", tally)) return;
      for (int move = 1; move <= moveCount_; ++move) {
        const std::vector<SwapChoice> swaps = testing::LegalSwaps(*board_);
        if (swaps.empty()) return Fail("the dead-end test found a move but no swap can be made");
        const SwapChoice& swap = ChooseSwap(swaps, choices_);
        moves_.push_back(CellText(swap.from) + "->" + CellText(swap.to) +
                         (swap.specialPair ? " (special pair)" : ""));
        if (testing::PlaySwap(*board_, swap.from, swap.to) != SwapOutcome::Accepted) {
          return Fail("the rule check refused a swap the move test counts as a move");
        }
        ++tally.moves;
        if (swap.specialPair) ++tally.specialPairs;
        const std::string what = fmt::format("move {}", move);
        if (!Ended(testing::FinishMove(*board_, kSettleSeconds), what, tally)) return;
        board_->scene().objGeneration().poolManager().EndClear();
      }
    } catch (const std::exception& error) {
      Fail(std::string("an exception: ") + error.what());
    }
  }

 private:
  // Keeps the first frame whose end finds the grid and the pieces' pos apart.
  void CheckFrame() {
    if (!frameProblems_.empty()) return;
    std::set<const Obj*> onBoard;
    Problems problems;
    CheckGridAgreesWithPos(board_->scene().objGeneration(), onBoard, problems);
    if (problems.empty()) return;
    frameProblems_ =
        fmt::format("at the end of frame {} (move {}): {}", board_->scene().scheduler().Frame(),
                    moves_.size(), fmt::join(problems, "; "));
  }

  // Checks the board after `what`; false when the run is over (a fault, or the level lost).
  bool Ended(MoveEnd end, const std::string& what, RunTally& tally) {
    if (!frameProblems_.empty()) {
      Fail(frameProblems_);
      return false;
    }
    if (end == MoveEnd::NotStill) {
      Fail(
          fmt::format("the board did not come to rest after {}: no still board within {} game "
                      "seconds, or second blasts or reshuffles without end",
                      what, kSettleSeconds));
      return false;
    }
    const Problems problems = BoardProblems(*board_);
    if (!problems.empty()) {
      Fail(fmt::format("after {}: {}", what, fmt::join(problems, "; ")));
      return false;
    }
    if (end == MoveEnd::Lost) {
      ++tally.lost;
      return false;
    }
    return true;
  }

  void Fail(const std::string& problem) {
    std::string report = fmt::format("level {}, seed {}: {}\nmoves: {}", level_, seed_, problem,
                                     fmt::join(moves_, ", "));
    if (board_) {
      report +=
          fmt::format("\npieces (top row first):\n  {}\nstates:\n  {}",
                      fmt::join(board_->ObjRows(), "\n  "), fmt::join(board_->StateRows(), "\n  "));
    }
    ADD_FAILURE() << report;
  }

  int level_;
  std::uint64_t seed_;
  int moveCount_;
  sf::Random choices_;
  std::unique_ptr<BoardFixture> board_;
  std::vector<std::string> moves_;
  std::string frameProblems_;  // the first frame's fault, if any
};

void RecordTally(const RunTally& tally) {
  ::testing::Test::RecordProperty("moves", tally.moves);
  ::testing::Test::RecordProperty("special_pairs", tally.specialPairs);
  ::testing::Test::RecordProperty("lost", tally.lost);
}

// The shipped levels up to `last`.
std::vector<int> ShippedLevelsUpTo(int last) {
  std::vector<int> levels = testing::ShippedLevelNumbers();
  std::erase_if(levels, [last](int level) { return level > last; });
  return levels;
}

class ShippedLevelPlay : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelPlay, RandomMovesKeepTheBoardWhole) {
  RunTally tally;
  const int seeds = FromEnvironment("SWEETFALL_PROPERTY_SEEDS", kDefaultSeeds);
  const int moves = FromEnvironment("SWEETFALL_PROPERTY_MOVES", kDefaultMoves);
  for (int seed = 1; seed <= seeds; ++seed) {
    RandomPlay(GetParam(), static_cast<std::uint64_t>(seed), moves).Run(tally);
  }
  RecordTally(tally);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedLevelPlay,
                         ::testing::ValuesIn(ShippedLevelsUpTo(kLastHandMadeLevel)),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedLevelPlay);

// The generated levels in blocks of a hundred (one test each, so a run does not start a process
// per level); a failure names the level and its seed.
constexpr int kBlock = 100;

class GeneratedLevelPlay : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedLevelPlay, RandomMovesKeepTheBoardWhole) {
  RunTally tally;
  for (const int level : testing::ShippedLevelNumbers()) {
    if (level <= kLastHandMadeLevel || (level - 1) / kBlock != GetParam()) continue;
    RandomPlay(level, SampleSeed() + static_cast<std::uint64_t>(level), kSampleMoves).Run(tally);
  }
  RecordTally(tally);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, GeneratedLevelPlay,
                         ::testing::ValuesIn(testing::ShippedLevelBlocks(kBlock,
                                                                         kLastHandMadeLevel)),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return testing::LevelBlockName(param.param, kBlock);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GeneratedLevelPlay);

}  // namespace
}  // namespace sweetfall
