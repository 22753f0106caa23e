// The move test, the dead-end test, the hint search order and the shuffle of a dead board.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/level/cell.h"
#include "game/match/drop_manager.h"
#include "game/match/hint_search.h"
#include "game/match/level_flow.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/ulti.h"
#include "game/play/game_manager.h"
#include "tests/game/match/piece_level.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using ::testing::Contains;
using testing::LevelSource;
using testing::PieceAt;
using testing::PieceLevel;
using Rows = std::vector<std::string>;

// Keeps the order of the pieces, so comparing the result with an expected list also checks the
// order in which the pieces were collected. Each pointer is dereferenced, so the list must hold no
// null.
std::vector<Cell> CellsOf(const std::vector<Obj*>& pieces) {
  std::vector<Cell> cells;
  for (const Obj* piece : pieces) cells.push_back(piece->data.cell());
  return cells;
}

struct DeadEndCase {
  const char* name;
  // Strings run from the top row down, so the last one is row 0. An empty floor means the floor
  // that PieceLevel made stays in place.
  Rows obj, top, floor;
  bool hasMove;
};

// In A B A A, swapping columns 0 and 1 gives B A A A, a line of three; a cover on column 0 takes
// that move away. In the square case, swapping (0,1) with (0,2) puts an A on (0,0), (0,1), (1,0)
// and (1,1), and this alone does not count as a move.
TEST(DeadEnd, WhichBoardsStillHaveAMove) {
  const DeadEndCase cases[] = {
      {"a swap that makes a line of three", {"A B A A"}, {}, {}, true},
      {"the only such swap is with a covered piece", {"A B A A"}, {"L1 N N N"}, {}, false},
      {"the only match a swap could make is a square",
       {"A A .", "A C A"},
       {"N B N", "N N N"},
       {"F F N", "F F F"},
       false},
      {"two specials side by side", {"A:1 B:2"}, {}, {}, true},
      {"a colour bomb next to a candy", {"CB B"}, {}, {}, true},
      {"a colour bomb next to a board object only", {"CB J"}, {}, {}, false},
  };
  for (const DeadEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource level = PieceLevel(c.obj, c.top);
    if (!c.floor.empty()) level.floor = c.floor;
    BoardFixture board(level);
    // Despite its name, PD_DeadEnd returns true while a move is left and false on a dead board.
    // The log line checked next goes the other way: it must appear just when no move was found.
    EXPECT_EQ(PD_DeadEnd(board.scene()), c.hasMove);
    EXPECT_EQ(board.app().logLines().Contains("死局~~~"), !c.hasMove);
  }
}

struct MoveCase {
  const char* name;
  Rows obj;
  // obj1 is the piece that moves and obj2 the one whose cell it takes. In the first case the A at
  // (1,1) drops to (0,1) and joins the As at (0,0) and (0,2).
  Cell obj1, obj2;
  bool plainMove;                // with pd_Skill off
  bool strongMove;               // with pd_Skill on
  std::vector<Cell> warnPlain;   // warnObjs with pd_Skill off
  std::vector<Cell> warnStrong;  // warnObjs with pd_Skill on, when it is a strong move
};

TEST(MoveTest, PlainAndStrongMoves) {
  const MoveCase cases[] = {
      {"a line of three", {"B A B", "A C A"}, {1, 1}, {0, 1}, true, false, {{0, 0}, {0, 2}}, {}},
      {"a line of four makes a special",
       {"B A B B", "A C A A"},
       {1, 1},
       {0, 1},
       true,
       true,
       {{0, 0}, {0, 2}, {0, 3}},
       {{0, 0}, {0, 2}, {0, 3}}},
      {"a line through a special uses it",
       {"B A B", "A:1 C A"},
       {1, 1},
       {0, 1},
       true,
       true,
       {{0, 0}, {0, 2}},
       {{0, 0}, {0, 2}}},
      {"a row and a column crossing make a special",
       {"B A C B", "C A B C", "A B A A", "B C B C"},
       {1, 0},
       {1, 1},
       true,
       true,
       {{1, 2}, {1, 3}, {3, 1}, {2, 1}},
       {{1, 2}, {1, 3}, {3, 1}, {2, 1}}},
      {"a colour bomb with any candy", {"CB C"}, {0, 0}, {0, 1}, true, true, {{0, 1}}, {{0, 1}}},
      {"no line", {"A B", "B C"}, {1, 0}, {0, 0}, false, false, {}, {}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel(c.obj));
    ObjGeneration& generation = board.scene().objGeneration();
    Obj& obj1 = PieceAt(board, c.obj1.row, c.obj1.column);
    Obj& obj2 = PieceAt(board, c.obj2.row, c.obj2.column);
    std::vector<Obj*> warn;
    EXPECT_EQ(generation.PD_CanRemoveAndSkill(obj1, obj2, warn, false, 2), c.plainMove);
    // The list names the pieces that the moved one would join, not the moved piece itself. Order
    // counts: the crossing case expects the row cells (1,2) and (1,3) first, then the column from
    // its far end, (3,1) before (2,1).
    EXPECT_EQ(CellsOf(warn), c.warnPlain);
    // Emptied so that pieces from the plain test cannot show up in the result of the strong one,
    // which must be empty when the move is not strong.
    warn.clear();
    EXPECT_EQ(generation.PD_CanRemoveAndSkill(obj1, obj2, warn, true, 2), c.strongMove);
    EXPECT_EQ(CellsOf(warn), c.warnStrong);
  }
}

TEST(HintSearch, SpecialsFirstThenStrongMovesThenAnyMove) {
  // Left half: the row special B+H at (0, 0) moves right into a line. Right half: the A at
  // (1, 6) moves down into a line of four, and the A at (0, 7) moves left into a line of three.
  const Rows withSpecial = {"B B A C C B A C", "B:1 C B B A A D A"};
  const Rows withoutSpecial = {"B C A C C B A C", "B D B B A A D A"};
  // The boards are built with five different seeds, and the hint must come out the same for each.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    {
      BoardFixture board(PieceLevel(withSpecial, {}, {"A", "B", "C", "D"}), seed);
      const std::optional<MoveHint> hint = FindMoveHint(board.scene());
      ASSERT_TRUE(hint.has_value());
      // The line of four from (1,6) is open on this board too, so getting (0,0) proves that the
      // special goes first.
      EXPECT_EQ(hint->obj1->data.cell(), (Cell{0, 0}));
      EXPECT_EQ(hint->obj2->data.cell(), (Cell{0, 1}));
      // B moves to (0,1) and lines up with (0,2) and (0,3). The B at (1,1) is listed as well,
      // although it only makes a column of two with the target cell.
      EXPECT_EQ(CellsOf(hint->warnObjs), (std::vector<Cell>{{0, 2}, {0, 3}, {1, 1}}));
    }
    {
      BoardFixture board(PieceLevel(withoutSpecial, {}, {"A", "B", "C", "D"}), seed);
      const std::optional<MoveHint> hint = FindMoveHint(board.scene());
      ASSERT_TRUE(hint.has_value());
      // Plain lines of three are also open, such as the B at (0,0) moving right, yet the line of
      // four across columns 4 to 7 must win.
      EXPECT_EQ(hint->obj1->data.cell(), (Cell{1, 6})) << "the move that makes a special";
      EXPECT_EQ(hint->obj2->data.cell(), (Cell{0, 6}));
    }
  }
  // Two by two cells have no room for a line of three, so the search must return an empty
  // optional.
  BoardFixture dead(PieceLevel({"A B", "B A"}));
  EXPECT_FALSE(FindMoveHint(dead.scene()).has_value());
}

// Stands in for the level's flow: it does nothing on a wait and only counts the losses reported to
// it.
class RecordingFlow final : public LevelFlow {
 public:
  void StartWait(bool) override {}
  bool LoseWithoutShuffle() override {
    ++losses;
    return true;
  }
  int losses = 0;
};

TEST(ShufflePlan, TemplatesAreTriedInOrderOverShufflableCells) {
  // P = (1, 1): template 1 (down into the middle of row 0) needs (0, 0), (0, 1), (0, 2).
  const std::vector<Cell> full{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
  std::optional<ShuffleData> plan = Ulti::GetConnectionPos(1, 1, full);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->changePos, (Cell{0, 1}));
  // The first target is the piece to be moved into changePos; the other two already lie in the
  // line. Here (1,1) drops to (0,1) between (0,0) and (0,2).
  EXPECT_EQ(plan->targetPos, (std::vector<Cell>{{1, 1}, {0, 0}, {0, 2}}));

  // Without (0, 0) the first template that fits is 5: onto the end of a row, to the right.
  std::vector<Cell> gap = full;
  // The erased first entry is (0,0). With (0,3) added, row 0 offers columns 1 to 3, so the piece
  // from (1,1) now lands on the left end of the line.
  gap.erase(gap.begin());
  gap.push_back({0, 3});
  plan = Ulti::GetConnectionPos(1, 1, gap);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->changePos, (Cell{0, 1}));
  EXPECT_EQ(plan->targetPos, (std::vector<Cell>{{1, 1}, {0, 2}, {0, 3}}));

  EXPECT_FALSE(Ulti::GetConnectionPos(0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}).has_value());
  EXPECT_TRUE(Ulti::PD_IsShuffleEndDropPos_X({}, {}));
}

TEST(Shuffle, ADeadBoardGetsAGuaranteedMove) {
  // A dead board of four colours beside a column of cherries (type 7) and a piece under a glass
  // dome: neither of those moves.
  LevelSource level =
      PieceLevel({"D C D B J", "C C A B A", "A B D C J", "D A C A J"},
                 {"N N N N N", "N N N N A1", "N N N N N", "N N N N N"}, {"A", "B", "C", "D"});
  BoardFixture board(level);
  ASSERT_FALSE(PD_DeadEnd(board.scene()));
  ObjGeneration& generation = board.scene().objGeneration();
  // Column 4 from the top row down. The pointers are kept so that the later check shows the very
  // same objects in place, not just pieces of the same kind.
  std::vector<Obj*> fixed{board.At({3, 4}), board.At({2, 4}), board.At({1, 4}), board.At({0, 4})};
  // Counts the sixteen movable pieces by key: four A, three B, five C and four D.
  std::map<std::string, int> keysBefore;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) ++keysBefore[PieceAt(board, row, col).data.key];
  }

  generation.Shuffle();
  EXPECT_TRUE(board.scene().flags().shufflePlayIng);
  testing::StepSeconds(board, 1.0);  // gathered: the new arrangement is in the grid

  const ShuffleData& plan = generation.shuffleData;
  // Asserted first because the lines below index targets 0 to 2.
  ASSERT_EQ(plan.targetPos.size(), 3u);
  const int colour = PieceAt(board, plan.targetPos[0].row, plan.targetPos[0].column).data.type;
  for (const Cell& target : plan.targetPos) {
    EXPECT_EQ(PieceAt(board, target.row, target.column).data.type, colour);
  }
  Obj& changer = PieceAt(board, plan.changePos.row, plan.changePos.column);
  // With the same colour here, the change cell and the two waiting targets would already be a line
  // before any move.
  EXPECT_NE(changer.data.type, colour);
  std::vector<Obj*> warn;
  EXPECT_TRUE(generation.PD_CanRemoveAndSkill(
      PieceAt(board, plan.targetPos[0].row, plan.targetPos[0].column), changer, warn, false, 2));
  // Contains is used instead of an exact list because other pieces of the colour may happen to
  // join the match.
  EXPECT_THAT(CellsOf(warn), Contains(plan.targetPos[1]));
  EXPECT_THAT(CellsOf(warn), Contains(plan.targetPos[2]));

  std::map<std::string, int> keysAfter;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      Obj& piece = PieceAt(board, row, col);
      EXPECT_EQ(piece.data.cell(), (Cell{row, col})) << "grid and pos change together";
      ++keysAfter[piece.data.key];
    }
  }
  // The shuffle may only rearrange: the count of each key must be what it was before.
  EXPECT_EQ(keysAfter, keysBefore);
  EXPECT_EQ(
      (std::vector<Obj*>{board.At({3, 4}), board.At({2, 4}), board.At({1, 4}), board.At({0, 4})}),
      fixed);

  testing::StepSeconds(board, 1.6);  // the match test of the new board, then the flag clears
  EXPECT_FALSE(board.scene().flags().shufflePlayIng);
  EXPECT_TRUE(board.Settle());
}

TEST(Shuffle, ABoardThatCannotBeGivenAMoveLosesTheLevel) {
  struct Case {
    const char* name;
    Rows obj;
    const char* line;
  };
  const Case cases[] = {
      {"no colour with three pieces", {"A B", "C D"}, "!!!Lose  -1"},
      {"no cell pattern fits the board", {"A A", "A B"}, "!!!Lose  0"},
      {"one colour only: nothing for the change cell", {"A A A A"}, "!!!Lose  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel(c.obj, {}, {"A", "B", "C", "D"}));
    RecordingFlow flow;
    // Set before the shuffle, since the loss is reported during the Shuffle call itself: the count
    // is checked before any time is stepped.
    board.scene().dropManager().SetLevelFlow(&flow);
    const Rows before = board.ObjRows();

    board.scene().objGeneration().Shuffle();
    EXPECT_TRUE(board.app().logLines().Contains(c.line));
    EXPECT_EQ(flow.losses, 1);
    const PlayFlags& flags = board.scene().flags();
    EXPECT_TRUE(flags.wait) << "no more input";
    // Longer than the 2.6 seconds in which the successful shuffle above clears its flag, so a flag
    // that is still set here was not merely waiting its turn.
    testing::StepSeconds(board, 3.0);
    EXPECT_TRUE(flags.shufflePlayIng) << "the level is over: the flag stays";
    // A shuffle that finds no arrangement must leave the pieces where they were.
    EXPECT_EQ(board.ObjRows(), before);
  }
}

}  // namespace
}  // namespace sweetfall
