// Firing one special: line specials emptying outward, chains, area specials blasting twice, what
// the chain rule does with specials it reaches, and a magic ball firing among area specials.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/top_generation.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_mq.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "tests/game/skills/skill_board.h"
#include "tests/support/move_player.h"

namespace sweetfall {
namespace {

using testing::Block;
using testing::FinishMove;
using testing::kCandyColours;
using testing::kRefillColours;
using testing::LeavingFrames;
using testing::MoveEnd;
using testing::Pattern;
using testing::PieceLevel;
using testing::SkillBoard;

int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST(LineSpecial, EmptiesOutwardAndChainsIntoTheNextLineSpecial) {
  // A row special at the left end of row 1 whose line reaches a column special three cells on.
  SkillBoard board(
      PieceLevel(Pattern(3, 7, {{{1, 0}, "A:1"}, {{1, 3}, "D:2"}}), {}, kCandyColours));
  const PlayFlags& flags = board.scene().flags();
  board.manager().TriggerSkill(board.Piece({1, 0}));
  EXPECT_TRUE(flags.skillPlayIng);

  // 60 frames a second: the row special leaves after 0.05 s, its targets one every 0.05 s from
  // 0.1 s; the column special fires when its turn comes (0.2 s) and starts its own line then.
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 2, 0, 6), 30);
  const std::map<Cell, int> expected = {
      {{1, 0}, 3},  {{1, 1}, 6},  {{1, 2}, 9},  {{1, 3}, 15}, {{1, 4}, 15},
      {{1, 5}, 18}, {{1, 6}, 21}, {{0, 3}, 18}, {{2, 3}, 21},
  };
  EXPECT_EQ(left, expected);
  EXPECT_TRUE(flags.skillPlayIng);

  // One removal event per firing: the row special with its six cells (50 + 4 x 50), the
  // column special with its two (50).
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 2);
  EXPECT_EQ(board.scene().state().dataManager.score, 300);
  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_EQ(Count(sounds, "line_blast1"), 2);
  EXPECT_EQ(board.manager().camera().Count(CameraTriggers::kShake), 2);
  // Both lines end 0.2 s and a frame after their last cell: the flag goes, gravity starts.
  board.Step(4);
  EXPECT_FALSE(flags.skillPlayIng);
  EXPECT_TRUE(board.Settle());
}

TEST(LineSpecial, ASpecialUnderATopBlockerIsNotFiredAndTheBlockerTakesTheHit) {
  // The row special's line runs over a column special under a licorice lock (two layers).
  SkillBoard board(PieceLevel(Pattern(3, 5, {{{1, 0}, "A:1"}, {{1, 2}, "E:2"}}),
                              {"N N N N N", "N N L2 N N", "N N N N N"}, kRefillColours));
  Obj& covered = board.Piece({1, 2});
  board.manager().TriggerSkill(board.Piece({1, 0}));
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 2, 0, 4), 20);
  EXPECT_FALSE(left.contains({1, 2}));
  EXPECT_FALSE(left.contains({0, 2}));  // no column line was fired
  EXPECT_TRUE(left.contains({1, 4}));
  EXPECT_EQ(board.At({1, 2}), &covered);
  EXPECT_EQ(covered.data.skillType, SkillType::V_SKILL);
  EXPECT_EQ(covered.data.objState(), ObjState::None);
  EXPECT_EQ(board.scene().topGeneration().GetTop(1, 2)->top.Key, "L1");
}

TEST(LineSpecial, AnEmptyLineStillShowsItsEffectAndEndsAfterTheFixedWaits) {
  SkillBoard board(PieceLevel({"A:1"}, {}, kRefillColours));
  board.manager().TriggerSkill(board.Piece({0, 0}));
  EXPECT_EQ(board.manager().camera().Count(CameraTriggers::kShake), 1);
  // 0.05 s, then 0.2 s and one frame.
  board.Step(15);
  EXPECT_TRUE(board.scene().flags().skillPlayIng);
  board.Step(1);
  EXPECT_FALSE(board.scene().flags().skillPlayIng);
}

TEST(AreaSpecial, AtACornerBlastsThreeCellsFallsAndBlastsTheRingAroundItsNewCell) {
  SkillBoard board(PieceLevel(Pattern(4, 4, {{{3, 0}, "A:4"}}), {}, kCandyColours));
  Obj& special = board.Piece({3, 0});
  const PlayFlags& flags = board.scene().flags();
  board.manager().TriggerSkill(special);
  EXPECT_EQ(special.data.objState(), ObjState::WaitSkillTwoRemove);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 1);

  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 3, 0, 3), 6);
  const std::map<Cell, int> firstBlast = {{{2, 0}, 6}, {{2, 1}, 6}, {{3, 1}, 6}};
  EXPECT_EQ(left, firstBlast);
  EXPECT_EQ(board.At({3, 0}), &special);

  // The task ends a frame and 0.5 s later; gravity then lets the special fall to (2, 0).
  board.Step(30);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 1);
  board.Step(1);
  EXPECT_EQ(flags.skillPlayTwoBombIng, 0);
  ASSERT_TRUE(board.Settle());
  ASSERT_EQ(board.At({2, 0}), &special);
  EXPECT_EQ(special.data.objState(), ObjState::WaitSkillTwoRemove);
  EXPECT_TRUE(special.data.waitSkillTwoRemove);

  // The sweep fires the second blast at once: the special and the ring around (2, 0).
  EXPECT_EQ(board.manager().FireSecondBlasts(), 1);
  for (const Cell cell : {Cell{2, 0}, Cell{1, 1}, Cell{1, 0}, Cell{3, 1}, Cell{3, 0}, Cell{2, 1}}) {
    EXPECT_EQ(board.At(cell), nullptr) << cell.row << "," << cell.column;
  }
  EXPECT_NE(board.At({0, 0}), nullptr);
  EXPECT_NE(board.At({2, 2}), nullptr);
  EXPECT_TRUE(board.Settle());
  EXPECT_EQ(board.manager().FireSecondBlasts(), 0);
}

TEST(AreaSpecial, TwoPendingAtOnceNeverRemoveEachOther) {
  SkillBoard board(
      PieceLevel(Pattern(5, 5, {{{2, 1}, "A:4"}, {{2, 2}, "B:3"}}), {}, kCandyColours));
  Obj& first = board.Piece({2, 1});
  Obj& second = board.Piece({2, 2});
  board.manager().TriggerSkill(first);
  // The first's ring reaches the second, which fires from the chain; its own ring skips the
  // first, which is waiting already.
  board.Step(6);
  EXPECT_EQ(first.data.objState(), ObjState::WaitSkillTwoRemove);
  EXPECT_EQ(second.data.objState(), ObjState::WaitSkillTwoRemove);
  EXPECT_EQ(board.scene().flags().skillPlayTwoBombIng, 2);
  ASSERT_TRUE(board.Settle());
  ASSERT_TRUE(testing::StandsOnBoard(board, first));
  ASSERT_TRUE(testing::StandsOnBoard(board, second));

  board.manager().TriggerLTXSkillTwo(first);
  EXPECT_FALSE(testing::StandsOnBoard(board, first));
  EXPECT_TRUE(testing::StandsOnBoard(board, second));
  EXPECT_EQ(second.data.objState(), ObjState::WaitSkillTwoRemove);
  EXPECT_EQ(board.manager().FireSecondBlasts(), 1);
  EXPECT_FALSE(testing::StandsOnBoard(board, second));
}

TEST(AreaSpecial, TwoInOneMatchEachBlastOnceBeforeTheirSecondBlasts) {
  // A match fires its specials in order; the first claims the second in its ring before the
  // second fires on its own. When the first's ring comes round to it, the second is no longer
  // the first's to take: it waits for its second blast and does not blast its first ring again.
  SkillBoard board(
      PieceLevel(Pattern(5, 5, {{{2, 1}, "A:4"}, {{2, 2}, "B:4"}}), {}, kRefillColours));
  Obj& first = board.Piece({2, 1});
  Obj& second = board.Piece({2, 2});
  board.app().TakeSounds();
  board.scene().removeManager().RemoveSkill({&first, &second});
  board.Step(8);
  EXPECT_EQ(Count(board.app().TakeSounds(), "wrapped_explosion3"), 2);
  EXPECT_EQ(board.scene().flags().skillPlayTwoBombIng, 2);
  EXPECT_EQ(second.data.objState(), ObjState::WaitSkillTwoRemove);
  // The removal events: each firing's area; no third for a repeated blast.
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 2);
}

TEST(PlainFiring, RemovesNothingAroundAndThenThePiece) {
  // Firing a piece without a special claims no area; the piece goes after 0.1 s and a frame.
  SkillBoard board(PieceLevel(Pattern(3, 3), {}, kRefillColours));
  board.manager().TriggerSkill(board.Piece({1, 1}));
  const std::map<Cell, int> left = LeavingFrames(board, Block(0, 2, 0, 2), 7);
  EXPECT_EQ(left, (std::map<Cell, int>{{{1, 1}, 7}}));
  board.Step();
  EXPECT_FALSE(board.scene().flags().skillPlayIng);
}

// Area specials of the magic ball's colour fired around a ball one hit short of firing: their
// first blasts fire it while they wait for their second blasts. On these boards a ball that took
// them fired their first blasts again, and those charged it for its next firing, without end.
struct BallAmongAreaSpecials {
  int height;
  int width;
  Cell ball;
  std::vector<Cell> specials;
};

void PrintTo(const BallAmongAreaSpecials& layout, std::ostream* out) {
  *out << layout.height << "x" << layout.width << " board, ball at " << layout.ball.row << ","
       << layout.ball.column << ", specials at";
  for (const Cell cell : layout.specials) *out << " " << cell.row << "," << cell.column;
}

class MagicBallChain : public ::testing::TestWithParam<BallAmongAreaSpecials> {};

TEST_P(MagicBallChain, LeavesSpecialsWaitingForTheirSecondBlastToItAndTheChainEnds) {
  const BallAmongAreaSpecials& layout = GetParam();
  std::map<Cell, std::string> tokens = {{layout.ball, "MQ"}, {{0, 0}, "A"}};
  for (const Cell cell : layout.specials) tokens[cell] = "A:4";
  SkillBoard board(
      PieceLevel(Pattern(layout.height, layout.width, tokens), {}, {"B", "C", "D", "E"}));
  Obj& ball = board.Piece(layout.ball);
  for (int hit = 0; hit < Obj_MQ::kHitsPerFiring; ++hit) ball.RemoveMQ();
  std::vector<Obj*> specials;
  for (const Cell cell : layout.specials) specials.push_back(&board.Piece(cell));
  for (Obj* special : specials) board.manager().TriggerSkill(*special);

  ASSERT_TRUE(board.StepUntil([&] { return ball.obj_MQ->skillIng; }, 1.0));
  for (const Obj* special : specials) {
    EXPECT_EQ(special->data.objState(), ObjState::WaitSkillTwoRemove)
        << "a special waiting for its second blast is not the ball's to take";
  }
  EXPECT_EQ(FinishMove(board), MoveEnd::Still);
}

INSTANTIATE_TEST_SUITE_P(
    BoardsThatNeverSettledBefore, MagicBallChain,
    ::testing::Values(BallAmongAreaSpecials{4, 5, {2, 2}, {{2, 0}, {2, 4}, {0, 1}}},
                      BallAmongAreaSpecials{4, 5, {2, 2}, {{0, 2}, {1, 4}, {1, 0}}},
                      BallAmongAreaSpecials{5, 5, {1, 1}, {{0, 0}, {2, 2}, {0, 2}}}));

}  // namespace
}  // namespace sweetfall
