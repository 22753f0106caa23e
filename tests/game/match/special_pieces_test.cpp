// The two board objects with behaviour of their own: the strawberry box ("CM"), which gives up
// one strawberry per removal event and clears its four cells when empty, and the magic ball
// ("MQ"), which charges on every hit and fires on a colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/board_keys.h"
#include "game/level/level_goal.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_mq.h"
#include "game/match/obj_strawberry.h"
#include "game/match/pool_manager.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

int Count(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// A level of piece tokens (see piece_level.h) in which "CM1" .. "CM4" are the corners of a
// strawberry box and "CM0" a box piece of no corner; goal type `goalType`.
LevelSource SpecialLevel(const std::vector<std::string>& objTokens, int goalType,
                         const std::vector<std::string>& colours = {"D", "E"}) {
  LevelSource level = PieceLevel(objTokens, {}, colours);
  level.obj.clear();
  for (const std::string& row : objTokens) {
    std::string cells;
    for (const std::string& token : testing::SplitTokens(row)) {
      if (!cells.empty()) cells += ' ';
      const bool boxCorner = token.size() == 3 && token.starts_with("CM");
      cells += boxCorner ? "CM#" + token.substr(2) + "#@#@" : testing::ObjCellText(token);
    }
    level.obj.push_back(cells);
  }
  level.type = goalType;
  level.targets = LevelSource::Json::array({LevelSource::Json{{"CM", 0}}});
  return level;
}

// One box at the bottom left: anchor (1, 0), corners (1, 1), (0, 0), (0, 1).
const std::vector<std::string> kOneBox{
    "A B A B",
    "CM1 CM2 B A",
    "CM3 CM4 A B",
};

// One removal event of a special's area over `cells`, removed the way the specials remove
// their plain targets: one new tag on all of them, then each marked and removed in turn, and
// gravity asked for at the end.
void HitByOneEvent(BoardFixture& board, const std::vector<Cell>& cells) {
  RemoveManager& removal = board.scene().removeManager();
  std::vector<Obj*> pieces;
  for (const Cell cell : cells) pieces.push_back(&PieceAt(board, cell.row, cell.column));
  removal.SetDownAffect_2(pieces);
  for (Obj* piece : pieces) {
    piece->data.SetObjState(ObjState::ReMoveIng);
    removal.Remove(piece, true);
  }
  board.scene().dropManager().StartDetectDrop(false);
}

std::size_t StrawberriesLeft(const BoardFixture& board) {
  const Obj& anchor = PieceAt(board, 1, 0);
  return anchor.strawberryObj ? anchor.strawberryObj->count() : 0;
}

TEST(StrawberryBox, EveryCornerFindsTheAnchor) {
  BoardFixture board(SpecialLevel({"CM1 CM2 CM0", "CM3 CM4 A"}, 6));
  struct CornerCase {
    Cell piece;
    Cell anchor;
  };
  const CornerCase cases[] = {
      {{1, 0}, {1, 0}},  // "1": the anchor itself
      {{1, 1}, {1, 0}},  // "2": top right
      {{0, 0}, {1, 0}},  // "3": bottom left
      {{0, 1}, {1, 0}},  // "4": bottom right
      {{1, 2}, {1, 2}},  // any other corner text: its own cell
  };
  for (const CornerCase& c : cases) {
    EXPECT_EQ(PieceAt(board, c.piece.row, c.piece.column).GetStrawberryObjPos(), c.anchor)
        << "piece at (" << c.piece.row << ", " << c.piece.column << ")";
  }
  // Only the anchor carries the overlay.
  EXPECT_TRUE(PieceAt(board, 1, 0).strawberryObj);
  EXPECT_FALSE(PieceAt(board, 1, 1).strawberryObj);
  EXPECT_FALSE(PieceAt(board, 0, 1).strawberryObj);
}

TEST(StrawberryBox, HoldsAsManyStrawberriesAsTheGoalCounts) {
  BoardFixture board(SpecialLevel(kOneBox, 6));
  EXPECT_EQ(StrawberriesLeft(board), static_cast<std::size_t>(kStrawberriesPerBox));
  EXPECT_EQ(board.scene().levelManager().ObjTarget_Queue.value, kStrawberriesPerBox);
}

TEST(StrawberryBox, OneEventTakesOneStrawberryHoweverManyCellsItTouches) {
  // A row special through both upper cells of the box, and a column special through both
  // cells of one side: one strawberry each.
  BoardFixture board(SpecialLevel(kOneBox, 6));
  HitByOneEvent(board, {{1, 0}, {1, 1}, {1, 2}, {1, 3}});
  EXPECT_EQ(StrawberriesLeft(board), kStrawberriesPerBox - 1u);
  HitByOneEvent(board, {{2, 1}, {1, 1}, {0, 1}});
  EXPECT_EQ(StrawberriesLeft(board), kStrawberriesPerBox - 2u);
  EXPECT_EQ(board.goals().icons.size(), 2u);

  // The box pieces stay, at rest.
  for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}, Cell{0, 1}}) {
    EXPECT_EQ(PieceAt(board, cell.row, cell.column).data.objState(), ObjState::None);
  }
}

TEST(StrawberryBox, AMatchBesideTheBoxHitsItOnceThroughTwoOfItsCells) {
  // The line of three above the box touches the anchor and its top-right corner: both hits
  // carry the match's tag, so the box loses one strawberry, not two.
  BoardFixture board(SpecialLevel({"A A A B", "CM1 CM2 B D", "CM3 CM4 D B"}, 6));
  board.app().TakeSounds();
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 2, 0)));
  EXPECT_EQ(StrawberriesLeft(board), kStrawberriesPerBox - 1u);
  EXPECT_EQ(board.goals().icons.size(), 1u);
  EXPECT_GE(Count(board.app().TakeSounds(), "obj_box_hit"), 1);
}

TEST(StrawberryBox, EachStrawberrySendsAGoalIconOnlyInBoxLevels) {
  BoardFixture boxes(SpecialLevel(kOneBox, 6));
  const sf::Vec3 lastBerry =
      PieceAt(boxes, 1, 0).strawberryObj->strawberryObjs.back()->worldPosition();
  HitByOneEvent(boxes, {{0, 0}});
  ASSERT_EQ(boxes.goals().icons.size(), 1u);
  EXPECT_EQ(boxes.goals().icons[0].goalType, LevelsType::_6);
  EXPECT_EQ(boxes.goals().icons[0].worldPosition, lastBerry) << "the icon starts at the berry";

  // Another goal: the strawberry still goes, but no icon flies.
  BoardFixture other(SpecialLevel(kOneBox, 2));
  HitByOneEvent(other, {{0, 0}});
  EXPECT_EQ(StrawberriesLeft(other), kStrawberriesPerBox - 1u);
  EXPECT_TRUE(other.goals().icons.empty());
}

TEST(StrawberryBox, AnEmptiedBoxClearsItsFourCellsAndGravityFillsThem) {
  BoardFixture board(SpecialLevel(kOneBox, 6));
  std::vector<Obj*> box;
  for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}, Cell{0, 1}}) {
    box.push_back(&PieceAt(board, cell.row, cell.column));
  }
  for (int hit = 1; hit < kStrawberriesPerBox; ++hit) HitByOneEvent(board, {{0, 1}});
  EXPECT_EQ(StrawberriesLeft(board), 1u);
  board.app().TakeSounds();

  HitByOneEvent(board, {{0, 1}});
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_berrybox"), 1);
  for (const Obj* piece : box) {
    EXPECT_FALSE(piece->exists()) << "destroyed, not pooled";
    const Cell cell = piece->data.cell();
    EXPECT_EQ(board.At(cell), nullptr);
  }
  EXPECT_EQ(board.goals().icons.size(), static_cast<std::size_t>(kStrawberriesPerBox));
  EXPECT_EQ(PieceAt(board, 1, 2).data.key, "B") << "the box's neighbours stay";

  ASSERT_TRUE(board.Settle());
  for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}, Cell{0, 1}}) {
    const Obj* piece = board.At(cell);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->data.key, kStrawberryBoxKey);
  }
}

TEST(StrawberryBox, ABoxWithoutItsOverlayIsHitButNeverEmpties) {
  // Corner "0" where the anchor should be: no piece carries the overlay.
  BoardFixture board(SpecialLevel({"A B A", "CM0 CM2 B", "CM3 CM4 A"}, 6));
  for (int hit = 0; hit <= kStrawberriesPerBox; ++hit) HitByOneEvent(board, {{1, 0}, {0, 1}});
  for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}, Cell{0, 1}}) {
    EXPECT_EQ(PieceAt(board, cell.row, cell.column).data.key, kStrawberryBoxKey);
  }
  EXPECT_TRUE(board.goals().icons.empty());
}

// --- Magic ball ---

Obj_MQ& BallAt(const BoardFixture& board, int row, int col) {
  Obj& piece = PieceAt(board, row, col);
  if (piece.obj_MQ == nullptr) throw std::logic_error("no magic ball at the cell");
  return *piece.obj_MQ;
}

// A ball at (1, 3) above a bottom row whose first candy is "A"; the two "A"s are its targets.
const std::vector<std::string> kBallBoard{
    "B C B MQ",
    "A C A C",
};

TEST(MagicBall, AFreshBallFiresOnItsFourthHitAndThenOnEveryThird) {
  BoardFixture board(SpecialLevel(kBallBoard, 2));
  Obj& piece = PieceAt(board, 1, 3);
  Obj_MQ& ball = BallAt(board, 1, 3);
  EXPECT_EQ(ball.number, 0);
  EXPECT_EQ(ball.currentAnim.current(), "st1");
  EXPECT_EQ(ball.pos, (Cell{1, 3}));

  for (int hit = 1; hit <= 3; ++hit) {
    piece.RemoveMQ();
    EXPECT_EQ(ball.number, hit);
    EXPECT_FALSE(ball.skillIng);
  }
  EXPECT_EQ(ball.currentAnim.current(), "up3");
  EXPECT_EQ(ball.currentAnim.queued(), "st3");
  EXPECT_TRUE(ball.currentAnim.queuedLoop());

  piece.RemoveMQ();  // the fourth
  EXPECT_TRUE(ball.skillIng);
  EXPECT_EQ(ball.number, 1);
  EXPECT_EQ(ball.currentAnim.current(), "up1");
  EXPECT_EQ(ball.currentAnim.queued(), "st1");

  piece.RemoveMQ();  // while it fires: ignored
  EXPECT_EQ(ball.number, 1);
  EXPECT_FALSE(ball.Add());

  StepSeconds(board, 2.0 * 0.1 + 1.5 + 0.1);
  EXPECT_FALSE(ball.skillIng);
  EXPECT_FALSE(ball.Add());  // 2
  EXPECT_FALSE(ball.Add());  // 3
  EXPECT_TRUE(ball.Add());   // fires again
}

TEST(MagicBall, FiringClaimsOneColourAndRemovesItAfterTheBeams) {
  BoardFixture board(SpecialLevel(kBallBoard, 2));
  Obj& piece = PieceAt(board, 1, 3);
  Obj_MQ& ball = BallAt(board, 1, 3);
  Obj& first = PieceAt(board, 0, 0);
  Obj& second = PieceAt(board, 0, 2);
  for (int hit = 0; hit < 3; ++hit) piece.RemoveMQ();
  board.app().TakeSounds();

  piece.RemoveMQ();
  // Both "A"s are claimed at once; the beams follow one every 0.1 s.
  EXPECT_EQ(first.data.objState(), ObjState::WaitRemove);
  EXPECT_EQ(second.data.objState(), ObjState::WaitRemove);
  EXPECT_EQ(PieceAt(board, 0, 1).data.objState(), ObjState::None);
  EXPECT_EQ(ball.line_Objs.size(), 1u);
  StepSeconds(board, 0.1);
  EXPECT_EQ(ball.line_Objs.size(), 2u);
  EXPECT_EQ(Count(board.app().TakeSounds(), "magic_double"), 0);
  StepSeconds(board, 0.1);
  EXPECT_EQ(Count(board.app().TakeSounds(), "magic_double"), 1);

  // 1.5 s after "magic_double", one removal event takes both.
  board.Step(89);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 0);
  board.Step(1);
  EXPECT_EQ(board.At({0, 0}), nullptr);
  EXPECT_EQ(board.At({0, 2}), nullptr);
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 1);
  EXPECT_EQ(board.scene().state().dataManager.score, 50);
  EXPECT_TRUE(ball.skillIng);

  board.Step(1);
  EXPECT_EQ(Count(board.app().TakeSounds(), "magic_self_blast"), 1);
  EXPECT_TRUE(ball.line_Objs.empty());
  EXPECT_FALSE(ball.skillIng);
  EXPECT_EQ(piece.data.key, kMagicBallKey) << "the ball stays on the board";
}

TEST(MagicBall, ASpecialAmongTheTargetsFiresInsteadOfLeaving) {
  // The second "A" is a column special: the chain rule fires it when the ball's event comes.
  BoardFixture board(SpecialLevel({"B C B MQ", "A C A:2 C"}, 2));
  Obj& piece = PieceAt(board, 1, 3);
  Obj& special = PieceAt(board, 0, 2);
  for (int hit = 0; hit < 4; ++hit) piece.RemoveMQ();
  EXPECT_EQ(special.data.objState(), ObjState::WaitRemove);

  StepSeconds(board, 2.0 * 0.1 + 1.5);
  EXPECT_EQ(board.At({0, 0}), nullptr) << "the plain target left";
  EXPECT_EQ(board.At({0, 2}), &special) << "the special stays until its own line reaches it";
  EXPECT_TRUE(board.scene().flags().skillPlayIng);
  EXPECT_EQ(PieceAt(board, 1, 2).data.objState(), ObjState::WaitRemove) << "its column is claimed";
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.scene().state().dataManager.score, 50 + 50) << "the ball's event and the line's";
}

TEST(MagicBall, ABallWithNothingToTakeStillEndsItsFiring) {
  // Every candy is already claimed by another effect.
  BoardFixture board(SpecialLevel(kBallBoard, 2));
  const Grid<Obj*>& grid = board.scene().objGeneration().objArray();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      Obj* candy = grid.at(row, col);
      if (candy->data.key != kMagicBallKey) candy->data.SetObjState(ObjState::WaitRemove);
    }
  }
  Obj& piece = PieceAt(board, 1, 3);
  Obj_MQ& ball = BallAt(board, 1, 3);
  for (int hit = 0; hit < 4; ++hit) piece.RemoveMQ();
  EXPECT_TRUE(ball.skillIng);
  EXPECT_TRUE(ball.line_Objs.empty());
  board.app().TakeSounds();

  StepSeconds(board, 1.5 + 0.1);
  EXPECT_EQ(Count(board.app().TakeSounds(), "magic_self_blast"), 1);
  EXPECT_FALSE(ball.skillIng);
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 0) << "no event without targets";
}

TEST(MagicBall, ARemovalBesideTheBallChargesItOnceAndLeavesItInPlace) {
  BoardFixture board(SpecialLevel({"B MQ C", "A A A"}, 2));
  board.app().TakeSounds();
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&PieceAt(board, 0, 0)));
  EXPECT_EQ(BallAt(board, 1, 1).number, 1);
  EXPECT_EQ(Count(board.app().TakeSounds(), "obj_magic_charge"), 1);
  ASSERT_TRUE(board.Settle());
  const Obj* ball = board.At({1, 1});
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->data.key, kMagicBallKey);
  EXPECT_EQ(ball->data.objState(), ObjState::None);
  EXPECT_EQ(ball->obj_MQ->number, 1);
}

TEST(MagicBall, ATargetTakenAndReusedDuringTheBeamsGetsNoBeamAndDoesNotStopTheGame) {
  // Another effect takes the last "A" while the beams are drawn, and the pool hands its object
  // straight back to the refill as a waffle: the ball must not look the waffle up as a colour.
  BoardFixture board(
      SpecialLevel({"B C B C B C", "C B C B C B", "B C B MQ B C", "A C A C A C"}, 2));
  // Clear the two upper rows, so that the pool holds enough pieces to hand them out again.
  std::vector<Cell> upperRows;
  for (int row = 2; row <= 3; ++row) {
    for (int col = 0; col < 6; ++col) upperRows.push_back({row, col});
  }
  HitByOneEvent(board, upperRows);
  ASSERT_TRUE(board.Settle());
  PoolManager& pool = board.scene().objGeneration().poolManager();
  ASSERT_EQ(pool.pooledCount(), PoolManager::kMinPooled);

  Obj& piece = PieceAt(board, 1, 3);
  Obj_MQ& ball = BallAt(board, 1, 3);
  Obj& last = PieceAt(board, 0, 4);
  for (int hit = 0; hit < 4; ++hit) piece.RemoveMQ();
  ASSERT_EQ(last.data.objState(), ObjState::WaitRemove);

  pool.AddObjKey(std::string(kWaffleKey));
  HitByOneEvent(board, {{0, 4}});
  StepSeconds(board, 0.1);
  ASSERT_EQ(last.data.key, kWaffleKey) << "the pool gave the taken target out again";

  StepSeconds(board, 0.2);
  EXPECT_EQ(ball.line_Objs.size(), 2u) << "beams only to the targets the ball still holds";
  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(ball.skillIng);
  EXPECT_TRUE(last.activeSelf()) << "the waffle is not the ball's to remove";
  EXPECT_EQ(last.data.key, kWaffleKey);
}

}  // namespace
}  // namespace sweetfall
