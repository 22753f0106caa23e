// The colour bomb: its queue, the colour it picks, the three swaps it takes part in (a plain
// partner, a special partner, another bomb) and what those clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/board/down_generation.h"
#include "game/board/top_generation.h"
#include "game/match/obj.h"
#include "game/match/remove_manager.h"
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
using testing::StandsOnBoard;

int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// The pieces of `type` on the board, row 0 upward and each row from column 0.
std::vector<Obj*> PiecesOfType(const SkillBoard& board, int type, int height, int width) {
  std::vector<Obj*> pieces;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      Obj* piece = board.At({row, col});
      if (piece != nullptr && piece->data.type == type &&
          piece->data.skillType != SkillType::C_SKILL) {
        pieces.push_back(piece);
      }
    }
  }
  return pieces;
}

std::vector<Cell> CellsOf(const std::vector<Obj*>& pieces) {
  std::vector<Cell> cells;
  for (const Obj* piece : pieces) cells.push_back(piece->data.cell());
  return cells;
}

TEST(ColourBomb, WithAPlainPartnerClearsThePartnersColourAtOnceAfterItsLines) {
  SkillBoard board(PieceLevel(Pattern(5, 5, {{{2, 2}, "CB"}}), {}, kRefillColours));
  ASSERT_TRUE(board.Swap({2, 2}, {2, 3}));
  Obj& bomb = board.Piece({2, 3});
  const Obj& partner = board.Piece({2, 2});
  const std::vector<Obj*> targets = PiecesOfType(board, partner.data.type, 5, 5);
  ASSERT_EQ(targets.size(), 5u);
  for (const Obj* target : targets) EXPECT_EQ(target->data.objState(), ObjState::WaitRemove);
  const std::vector<std::string> expected = Blank(board.ObjRows(), CellsOf(targets));

  // One line every 0.05 s from 0.1 s, then 0.8 s: all of them go in one step at 1.15 s.
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 4, 0, 4), 69);
  for (const Cell cell : CellsOf(targets)) EXPECT_EQ(left.at(cell), 69);
  EXPECT_EQ(left.size(), targets.size());
  EXPECT_EQ(board.ObjRows(), expected);
  EXPECT_EQ(bomb.data.objState(), ObjState::ReMoveIng);
  board.Step();
  EXPECT_FALSE(StandsOnBoard(board, bomb));
  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_EQ(Count(sounds, "magic_double"), 1);
  EXPECT_EQ(Count(sounds, "magic_self_blast"), 1);
  EXPECT_GE(Count(sounds, "magic_blast"), 1);
  EXPECT_EQ(board.manager().camera().Count(CameraTriggers::kShake), 1);
}

TEST(ColourBomb, ASpreadingJamUnderTheBombFollowsItAndSpreadsIntoItsTargets) {
  testing::LevelSource level = PieceLevel(Pattern(5, 5, {{{2, 2}, "CB"}}), {}, kRefillColours);
  level.down = {"N N N N N", "N N N N N", "N N D N N", "N N N N N", "N N N N N"};
  SkillBoard board(level);
  ASSERT_TRUE(board.Swap({2, 2}, {2, 3}));
  const DownGeneration& down = board.scene().downGeneration();
  const auto downKey = [&](Cell cell) {
    const DownObj* under = down.GetDown(cell.row, cell.column);
    return under == nullptr ? std::string("N") : under->down.Key;
  };
  // The partner stands on the jam now; the jam goes with the bomb to (2, 3), and the bomb's
  // removal event spreads it from there into every cell it claimed.
  EXPECT_EQ(downKey({2, 3}), "D");
  const std::vector<Obj*> targets = PiecesOfType(board, board.Piece({2, 2}).data.type, 5, 5);
  ASSERT_EQ(targets.size(), 5u);
  for (const Obj* target : targets) EXPECT_EQ(downKey(target->data.cell()), "D");
  EXPECT_EQ(downKey({0, 0}), "N");
}

TEST(ColourBomb, WithARowLineHandsOutRowAndColumnLinesThatFireOneByOne) {
  // Eight candies of the partner's colour, the partner among them.
  SkillBoard board(PieceLevel(Pattern(6, 6, {{{5, 0}, "CB"}, {{5, 1}, "C:1"}}), {}, kCandyColours));
  ASSERT_TRUE(board.Swap({5, 0}, {5, 1}));
  const std::vector<Obj*> targets = PiecesOfType(board, board.Piece({5, 0}).data.type, 6, 6);
  ASSERT_EQ(targets.size(), 8u);

  // Lines from 0.1 s, one every 0.05 s, then 0.8 s: every target has been converted by 1.3 s.
  board.Step(78);
  int rows = 0;
  int columns = 0;
  for (const Obj* target : targets) {
    EXPECT_EQ(target->data.objState(), ObjState::WaitRemove);
    rows += target->data.skillType == SkillType::H_SKILL ? 1 : 0;
    columns += target->data.skillType == SkillType::V_SKILL ? 1 : 0;
  }
  EXPECT_EQ(rows + columns, 8);
  EXPECT_GT(rows, 0);
  EXPECT_GT(columns, 0);

  // Then each fires 0.05 s after the one before, in the colour finder's order, and leaves
  // 0.05 s after it fired.
  const std::vector<Cell> cells = CellsOf(targets);
  const std::map<Cell, int> left = LeavingFrames(board, cells, 30);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    ASSERT_TRUE(left.contains(cells[k])) << k;
    EXPECT_EQ(left.at(cells[k]), 3 * static_cast<int>(k + 2)) << k;
  }
  EXPECT_TRUE(board.Settle());
}

TEST(ColourBomb, WithAnAreaSpecialEveryCandyOfTheColourBlastsTwice) {
  SkillBoard board(PieceLevel(Pattern(4, 4, {{{1, 1}, "CB"}, {{1, 2}, "C:4"}}), {}, kCandyColours));
  ASSERT_TRUE(board.Swap({1, 1}, {1, 2}));
  const std::vector<Obj*> targets = PiecesOfType(board, board.Piece({1, 1}).data.type, 4, 4);
  ASSERT_EQ(targets.size(), 5u);
  ASSERT_TRUE(board.Settle());
  for (const Obj* target : targets) {
    EXPECT_TRUE(StandsOnBoard(board, *target));
    EXPECT_EQ(target->data.skillType, SkillType::X_SKILL);
    EXPECT_EQ(target->data.objState(), ObjState::WaitSkillTwoRemove);
  }
  EXPECT_EQ(board.manager().FireSecondBlasts(), 5);
  for (const Obj* target : targets) EXPECT_FALSE(StandsOnBoard(board, *target));
}

TEST(ColourBomb, AConvertedTargetUnderATopBlockerKeepsItsSpecial) {
  // The partner's colour B is only the partner and the candy under a sugar net at (0, 4), which
  // a colour bomb may pick; the partner's own line (row 3 or column 1) never reaches it.
  testing::LevelSource level =
      PieceLevel({"A CB B:1 D E", "C D E A C", "E A C D E", "A C D E B"},
                 {"N N N N N", "N N N N N", "N N N N N", "N N N N B"}, kCandyColours);
  SkillBoard board(level);
  Obj& covered = board.Piece({0, 4});
  ASSERT_TRUE(board.Swap({3, 1}, {3, 2}));
  const auto netGone = [&] { return board.scene().topGeneration().GetTop(0, 4) == nullptr; };
  ASSERT_TRUE(board.StepUntil(netGone, 3.0));
  EXPECT_EQ(board.At({0, 4}), &covered);
  EXPECT_EQ(covered.data.key, "B");
  EXPECT_EQ(covered.data.objState(), ObjState::None);
  EXPECT_TRUE(covered.data.skillType == SkillType::H_SKILL ||
              covered.data.skillType == SkillType::V_SKILL);
}

TEST(ColourBomb, ReachedTwiceInOneMoveFiresOnce) {
  SkillBoard board(PieceLevel(Pattern(3, 5, {{{1, 0}, "A:1"}, {{1, 2}, "CB"}}), {}, kCandyColours));
  Obj& bomb = board.Piece({1, 2});
  SkillManager& specials = board.manager();
  specials.TriggerSkill(board.Piece({1, 0}));
  board.Step(9);  // the row special's line reaches the bomb
  ASSERT_TRUE(bomb.data.isAddQueueC);
  EXPECT_EQ(bomb.data.objState(), ObjState::WaitRemove);
  // Without a partner the bomb takes the colour of the lowest, leftmost free candy: (0, 0).
  EXPECT_EQ(board.Piece({0, 0}).data.objState(), ObjState::WaitRemove);

  // A second chain, a booster hit or a match reaching it again changes nothing.
  specials.RemoveObj(bomb, nullptr);
  specials.Skill_Trigger(bomb);
  EXPECT_TRUE(specials.c_Skill_Queue.empty());
  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(StandsOnBoard(board, bomb));
  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_EQ(Count(sounds, "magic_double"), 1);
  EXPECT_EQ(Count(sounds, "magic_self_blast"), 1);
}

TEST(ColourBomb, QueuedBombsStartHalfASecondApartEachOnTheNextFreeColour) {
  SkillBoard board(PieceLevel(Pattern(3, 5, {{{2, 0}, "CB"}, {{2, 4}, "CB"}}), {}, kCandyColours));
  SkillManager& specials = board.manager();
  Obj& first = board.Piece({2, 0});
  Obj& second = board.Piece({2, 4});
  specials.AddC_SkillQueue({&first, -1, SkillType::None, nullptr});
  specials.AddC_SkillQueue({&second, -1, SkillType::None, nullptr});
  ASSERT_EQ(specials.c_Skill_Queue.size(), 1u);  // the first has started already

  const Obj& red = board.Piece({0, 0});     // "A", the lowest, leftmost candy
  const Obj& yellow = board.Piece({0, 1});  // "B", the next free colour
  EXPECT_EQ(red.data.objState(), ObjState::WaitRemove);
  EXPECT_EQ(yellow.data.objState(), ObjState::None);
  board.Step(29);
  EXPECT_EQ(yellow.data.objState(), ObjState::None);
  board.Step(1);
  EXPECT_EQ(yellow.data.objState(), ObjState::WaitRemove);
  EXPECT_TRUE(specials.c_Skill_Queue.empty());
  EXPECT_TRUE(board.Settle());
}

TEST(ColourBombPair, ClearsTheBoardInRingsThatReachTheFarCorner) {
  // Two bombs in the corner of a 9 x 9 board: the rings spread from the dragged bomb's cell
  // (0, 1), one ring every 0.1 s from 1.7 s on, up to the ring at distance 8.
  SkillBoard board(PieceLevel(Pattern(9, 9, {{{0, 0}, "CB"}, {{0, 1}, "CB"}}), {}, kCandyColours));
  SkillManager& specials = board.manager();
  ASSERT_TRUE(board.Swap({0, 0}, {0, 1}));
  EXPECT_TRUE(specials.SuspendsMatches());

  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 8, 0, 8), 150);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int ring = std::max(row, std::abs(col - 1));
      // The second bomb goes at 0.9 s, the dragged one at 1.6 s, ring k at 1.6 + 0.1 k s.
      const int expected = col == 0 && row == 0 ? 54 : 96 + 6 * ring;
      EXPECT_EQ(left.at({row, col}), expected) << row << "," << col;
    }
  }
  // Matches stay suspended until 0.15 s and a frame after the last ring.
  EXPECT_TRUE(specials.SuspendsMatches());
  board.Step(4);
  EXPECT_FALSE(specials.SuspendsMatches());
  EXPECT_TRUE(board.Settle());
}

TEST(ColourBombPair, ImmuneRingsGoOnButTheThirdEmptyRingStopsAndMatchesWaitForTheEnd) {
  // One row, rings spreading right from the dragged bomb at (0, 1): a hole (the first empty
  // ring), two waffles (immune to specials: rings with nothing to take, which do not count as
  // empty), a candy, two more holes (the second and third empty rings: the scan stops there,
  // though the first empty ring came before the candy), and a ready line the rings never reach.
  testing::LevelSource level = PieceLevel({"CB CB . H H A . . D D D"}, {}, kRefillColours);
  level.floor = {"F F N F F F N N F F F"};
  SkillBoard board(level);
  ASSERT_TRUE(board.Swap({0, 0}, {0, 1}));
  board.Step(100);
  ASSERT_TRUE(board.manager().SuspendsMatches());
  EXPECT_FALSE(board.scene().removeManager().CheckObj(&board.Piece({0, 8})));

  // The rings with pieces go one every 0.1 s from 1.7 s: the waffles' two, then the candy's
  // (frame 114). 0.15 s and a frame later the whole board is tested again (frame 124); its
  // first test started a removal pass, whose repeat at the end of the next frame takes the
  // ready line.
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 0, 2, 10), 30);
  const std::map<Cell, int> expected = {{{0, 5}, 14}, {{0, 8}, 25}, {{0, 9}, 25}, {{0, 10}, 25}};
  EXPECT_EQ(left, expected);
  EXPECT_FALSE(board.manager().SuspendsMatches());
}

}  // namespace
}  // namespace sweetfall
