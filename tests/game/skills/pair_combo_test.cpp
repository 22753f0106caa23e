// Two specials swapped together (neither a colour bomb): which cells each combo clears, and the
// timing of the row-and-column combo.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "tests/game/skills/skill_board.h"

namespace sweetfall {
namespace {

using testing::Blank;
using testing::Block;
using testing::kCandyColours;
using testing::kRefillColours;
using testing::LeavingFrames;
using testing::Pattern;
using testing::PieceLevel;
using testing::SkillBoard;

std::vector<Cell> Union(std::vector<Cell> a, const std::vector<Cell>& b) {
  for (const Cell cell : b) {
    if (std::find(a.begin(), a.end(), cell) == a.end()) a.push_back(cell);
  }
  return a;
}

struct ComboCase {
  const char* name;
  std::map<Cell, std::string> specials;
  Cell dragged;  // dragged onto the cell to its right, where every area is centred
  const char* log;
  std::vector<Cell> cleared;
};

TEST(PairCombo, EachClassClearsItsAreaAroundTheDraggedPiece) {
  // 7 x 7 boards; the dragged piece ends on (3, 4).
  const ComboCase cases[] = {
      {"two line specials: its row and its column",
       {{{3, 3}, "A:1"}, {{3, 4}, "B:2"}},
       {3, 3},
       "TriggerSkill_4",
       Union(Block(3, 3, 0, 6), Block(0, 6, 4, 4))},
      {"two row specials alike",
       {{{3, 3}, "A:1"}, {{3, 4}, "B:1"}},
       {3, 3},
       "TriggerSkill_4",
       Union(Block(3, 3, 0, 6), Block(0, 6, 4, 4))},
      {"a line and an area special: three rows and three columns",
       {{{3, 3}, "A:1"}, {{3, 4}, "B:4"}},
       {3, 3},
       "TriggerSkill_5",
       Union(Block(2, 4, 0, 6), Block(0, 6, 3, 5))},
      {"an area special dragged onto a line special",
       {{{3, 3}, "A:3"}, {{3, 4}, "B:2"}},
       {3, 3},
       "TriggerSkill_5",
       Union(Block(2, 4, 0, 6), Block(0, 6, 3, 5))},
      {"two area specials: the 5 x 5 square",
       {{{3, 3}, "A:4"}, {{3, 4}, "B:3"}},
       {3, 3},
       "TriggerSkill_6",
       Block(1, 5, 2, 6)},
  };
  for (const ComboCase& c : cases) {
    SCOPED_TRACE(c.name);
    SkillBoard board(PieceLevel(Pattern(7, 7, c.specials), {}, kCandyColours));
    board.app().TakeSounds();
    ASSERT_TRUE(board.Swap(c.dragged, {c.dragged.row, c.dragged.column + 1}));
    const std::vector<std::string> expected = Blank(board.ObjRows(), c.cleared);
    const auto cleared = [&] {
      return std::all_of(c.cleared.begin(), c.cleared.end(),
                         [&](Cell cell) { return board.At(cell) == nullptr; });
    };
    ASSERT_TRUE(board.StepUntil(cleared, 3.0));
    // Gravity waits for the combo's end, so the rest of the board is untouched.
    EXPECT_EQ(board.ObjRows(), expected);
    EXPECT_TRUE(board.app().logLines().Contains(c.log));
    const std::vector<std::string> sounds = board.app().TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "skill_combo"), sounds.end());
    EXPECT_TRUE(board.Settle());
  }
}

TEST(PairCombo, RowAndColumnWaitOneSecondThenEmptyOutwardEveryFiftiethOfASecond) {
  SkillBoard board(
      PieceLevel(Pattern(7, 7, {{{3, 3}, "A:1"}, {{3, 4}, "B:2"}}), {}, kRefillColours));
  ASSERT_TRUE(board.Swap({3, 3}, {3, 4}));
  Obj& first = board.Piece({3, 4});
  Obj& second = board.Piece({3, 3});
  EXPECT_EQ(first.data.objState(), ObjState::WaitRemove);
  EXPECT_EQ(second.data.objState(), ObjState::WaitRemove);
  EXPECT_FALSE(board.scene().flags().skillPlayIng);

  // Both pieces go at 1 s (frame 60), before the lines are collected; then each line takes a
  // cell every 0.05 s from 0.1 s on, nearest first, left and right (below and above) in turn.
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 6, 0, 6), 85);
  const std::map<Cell, int> expected = {
      {{3, 3}, 60}, {{3, 4}, 60},                                            // the pair
      {{3, 5}, 66}, {{3, 2}, 69}, {{3, 6}, 72}, {{3, 1}, 75}, {{3, 0}, 78},  // the row
      {{2, 4}, 66}, {{4, 4}, 69}, {{1, 4}, 72}, {{5, 4}, 75}, {{0, 4}, 78},  // the column
      {{6, 4}, 81},
  };
  EXPECT_EQ(left, expected);
  // One removal event: the eleven cells of the lines and the pair's two cells.
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 1);
  EXPECT_EQ(board.scene().state().dataManager.score, 50 + 50 * (13 - 3));
}

}  // namespace
}  // namespace sweetfall
