// Swap validation: which swaps are moves, what an accepted swap does to the grid and who gets
// a special pair, and the drag that picks the neighbour.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_handoff.h"
#include "game/play/game_manager.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

// Writes down every hand-off as "<call> <first cell> <second cell>".
class RecordingHandoff final : public SkillHandoff {
 public:
  void AddC_SkillQueue(const SkillQueueData& data) override {
    // The cells are turned into text when the call arrives, so the record keeps where the pieces
    // stood at that moment, even if they move later.
    calls.push_back(fmt::format("AddC_SkillQueue {} type {} {} {}", At(*data.obj), data.type,
                                SkillTypeName(data.skillType), At(*data.targetObj)));
  }
  void AddBigC_Skill(Obj& a, Obj& b) override { Pair("AddBigC_Skill", a, b); }
  void TriggerSkill_4(Obj& a, Obj& b) override { Pair("TriggerSkill_4", a, b); }
  void TriggerSkill_5(Obj& a, Obj& b) override { Pair("TriggerSkill_5", a, b); }
  void TriggerSkill_6(Obj& a, Obj& b) override { Pair("TriggerSkill_6", a, b); }
  // Not recorded, so the limit of one hand-off per swap leaves this call out.
  void TriggerStateStart() override {}
  void Skill_Trigger(Obj& piece) override {
    calls.push_back(fmt::format("Skill_Trigger {}", At(piece)));
  }

  // In order of arrival, so front() is the first hand-off.
  std::vector<std::string> calls;

 private:
  // Keeps the argument order, so an expected "TriggerSkill_4 (1,1) (1,0)" also pins that the
  // dragged piece, by then at (1, 1), is passed first.
  void Pair(const char* call, const Obj& a, const Obj& b) {
    calls.push_back(fmt::format("{} {} {}", call, At(a), At(b)));
  }
  static std::string At(const Obj& piece) {
    return fmt::format("({},{})", piece.data.row(), piece.data.col());
  }
};

struct SwapCase {
  const char* name;
  std::vector<std::string> obj;  // top row first
  std::vector<std::string> top;
  // Both cells are given as they stand before the swap. Rows count up from the bottom although the
  // lists start at the top: in {"C A C", "A B A"}, (0, 1) is the B and (1, 1) the A above it.
  Cell a;  // the dragged piece
  Cell b;
  bool accepted;
  std::string handoff;  // the expected hand-off, "" for none
};

TEST(RuleChecker, WhichSwapsAreMoves) {
  // Hand-off cells are those after the exchange. In both cases of a colour bomb with a candy the
  // bomb ends at (1, 1) and is named first, whether it was dragged or dragged onto. One row
  // special beside a plain piece is not enough without a line, while a 2x2 square is: swapping C
  // and A at (0, 1) and (0, 2) puts A A under A A.
  const SwapCase cases[] = {
      {"different colours, no line", {"A B C", "C A B"}, {}, {0, 0}, {0, 1}, false, ""},
      {"plain and a row special, no line", {"A B:1 C", "C A B"}, {}, {1, 0}, {1, 1}, false, ""},
      {"a line of three", {"C A C", "A B A"}, {}, {0, 1}, {1, 1}, true, ""},
      {"a square only", {"A A C", "A C A"}, {}, {0, 1}, {0, 2}, true, ""},
      {"colour bomb and a candy",
       {"CB B C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "AddC_SkillQueue (1,1) type 1 None (1,0)"},
      {"candy dragged onto a colour bomb",
       {"CB B C", "C A B"},
       {},
       {1, 1},
       {1, 0},
       true,
       "AddC_SkillQueue (1,1) type 1 None (1,0)"},
      {"colour bomb and a board object", {"CB H C", "C A B"}, {}, {1, 0}, {1, 1}, false, ""},
      {"two colour bombs",
       {"CB CB C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "AddBigC_Skill (1,1) (1,0)"},
      {"colour bomb and a special",
       {"CB B:2 C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "AddC_SkillQueue (1,1) type 1 V_SKILL (1,0)"},
      {"two line specials",
       {"A:1 B:2 C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "TriggerSkill_4 (1,1) (1,0)"},
      {"a line and an area special",
       {"A:1 B:4 C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "TriggerSkill_5 (1,1) (1,0)"},
      {"two area specials",
       {"A:3 B:4 C", "C A B"},
       {},
       {1, 0},
       {1, 1},
       true,
       "TriggerSkill_6 (1,1) (1,0)"},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh board for each case, because an accepted swap changes the grid.
    BoardFixture board(PieceLevel(c.obj, c.top));
    RecordingHandoff handoff;
    ObjGeneration& generation = board.scene().objGeneration();
    generation.SetSkillHandoff(&handoff);
    // Throws away sounds from before the swap, so the check below sees the swap's own.
    board.app().TakeSounds();
    // The references follow the pieces, not the cells, so after an accepted swap a is found at
    // c.b.
    Obj& a = PieceAt(board, c.a.row, c.a.column);
    Obj& b = PieceAt(board, c.b.row, c.b.column);

    EXPECT_EQ(generation.RuleChecker(a, b), c.accepted);
    const std::vector<std::string> sounds = board.app().TakeSounds();
    const std::string expectedSound = c.accepted ? "switch_sound_1" : "switch_sound_2";
    // Looks for the sound anywhere in the list, so other sounds may accompany it.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), expectedSound), sounds.end());
    // Both pieces are put in motion even when the swap is refused; what differs is the grid.
    EXPECT_EQ(a.data.objState(), ObjState::MoveIng);
    EXPECT_EQ(b.data.objState(), ObjState::MoveIng);
    if (c.accepted) {
      // The position is held twice, in the piece's own data and in the grid, and an accepted swap
      // has to update both.
      EXPECT_EQ(a.data.cell(), c.b);
      EXPECT_EQ(board.At({c.b.row, c.b.column}), &a);
      EXPECT_EQ(board.At({c.a.row, c.a.column}), &b);
    } else {
      // A refused swap must leave both records at the starting cell.
      EXPECT_EQ(a.data.cell(), c.a);
      EXPECT_EQ(board.At({c.a.row, c.a.column}), &a);
    }
    // An empty record is read as "", which lets one comparison cover the cases without a hand-off
    // and avoids calling front() on an empty vector.
    EXPECT_EQ(handoff.calls.empty() ? std::string() : handoff.calls.front(), c.handoff);
    EXPECT_LE(handoff.calls.size(), 1u);
    // The recorder is declared after the board and so destroyed before it; detaching it here keeps
    // the board from holding a pointer to a dead object while it is torn down.
    generation.SetSkillHandoff(nullptr);
  }
}

TEST(RuleChecker, AcceptedSwapIsTestedForMatchesAfterAThirdOfASecond) {
  // Swapping the B at (0, 1) up with the A at (1, 1) lines up A A A in row 0.
  BoardFixture board(PieceLevel({"C A C", "A B A"}));
  Obj& b = PieceAt(board, 0, 1);
  Obj& a = PieceAt(board, 1, 1);
  // Collected before the swap, while a is still in row 1, and held by pointer because the pieces
  // may have left the grid by the time they are checked.
  const std::vector<Obj*> line{board.At({0, 0}), &a, board.At({0, 2})};
  ASSERT_TRUE(board.scene().objGeneration().RuleChecker(b, a));
  // 0.25 s is short of a third of a second, so the line is already complete in the grid but must
  // not be taken yet.
  StepSeconds(board, 0.25);
  for (const Obj* piece : line) {
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_NE(piece->data.objState(), ObjState::ReMoveIng);
  }
  // Brings the total to 0.35 s, just past the third of a second.
  StepSeconds(board, 0.1);
  // The match test took the line: its pieces are marked or already off the board.
  for (const Obj* piece : line) {
    EXPECT_TRUE(!piece->activeSelf() || piece->data.objState() == ObjState::ReMoveIng);
  }
  // The B went up to (1, 1), between two Cs, and is part of no line.
  EXPECT_TRUE(b.activeSelf());
}

// The last argument is the least number of matching neighbours, not counting the piece itself.
// Around (0, 1) the row has an A on each side, so 2 passes and 3 fails; the C standing in (0, 1)
// does not matter.
TEST(PD_CanRemove, CountsSameTypeNeighboursAtRestInLine) {
  BoardFixture board(PieceLevel({"B A B", "A C A"}));
  ObjGeneration& generation = board.scene().objGeneration();
  const Obj& a = PieceAt(board, 1, 1);  // the A on the top row
  EXPECT_TRUE(generation.PD_CanRemove(a, {0, 1}, 2));
  EXPECT_FALSE(generation.PD_CanRemove(a, {0, 1}, 3));
  // A falling neighbour no longer counts. One A is left, so a minimum of 2 fails and 1 still
  // passes.
  PieceAt(board, 0, 0).data.SetObjState(ObjState::Drop);
  EXPECT_FALSE(generation.PD_CanRemove(a, {0, 1}, 2));
  EXPECT_TRUE(generation.PD_CanRemove(a, {0, 1}, 1));
}

// One step along a row or a column counts as adjacent; a diagonal step does not.
TEST(DistanceChecker, NeighboursOnly) {
  BoardFixture board(PieceLevel({"A B", "B A"}));
  ObjGeneration& generation = board.scene().objGeneration();
  EXPECT_TRUE(generation.DistanceChecker(PieceAt(board, 0, 0), PieceAt(board, 0, 1)));
  EXPECT_TRUE(generation.DistanceChecker(PieceAt(board, 0, 0), PieceAt(board, 1, 0)));
  EXPECT_FALSE(generation.DistanceChecker(PieceAt(board, 0, 0), PieceAt(board, 1, 1)));
}

TEST(GetTouchObj, FindsThePieceUnderTheTouchPoint) {
  BoardFixture board(PieceLevel({"A B", "B A"}));
  ObjGeneration& generation = board.scene().objGeneration();
  const sf::Vec3 centre = PieceAt(board, 1, 0).worldPosition();
  // The point is 0.3 off the centre on both axes, so a touch need not hit the centre exactly.
  EXPECT_EQ(generation.GetTouchObj({centre.x + 0.3f, centre.y - 0.3f}), board.At({1, 0}));
  EXPECT_EQ(generation.GetTouchObj({centre.x - 1.0f, centre.y}), nullptr);  // left of the board
}

// --- Selecting and dragging ---

struct DragCase {
  const char* name;
  sf::Vec2 drag;  // screen pixels from the touch point; y grows upward
  // The cell next to (1, 1) that should become nextObj, or nullopt when the drag is too short to
  // try a swap.
  std::optional<Cell> neighbour;
};

TEST(GameManagerDrag, DominantAxisAndThreshold) {
  // The threshold is strict: 40 does nothing and 41 picks a neighbour. The larger component sets
  // the direction and a tie goes to the vertical, so (50, 50) picks (2, 1) while (51, 50) picks
  // (1, 2).
  const DragCase cases[] = {
      {"40 px is not enough", {40.0f, 0.0f}, std::nullopt},
      {"41 px to the right", {41.0f, 0.0f}, Cell{1, 2}},
      {"41 px to the left", {-41.0f, 3.0f}, Cell{1, 0}},
      {"41 px up", {0.0f, 41.0f}, Cell{2, 1}},
      {"41 px down", {5.0f, -41.0f}, Cell{0, 1}},
      {"an equal diagonal goes vertical", {50.0f, 50.0f}, Cell{2, 1}},
      {"a near diagonal goes by the larger", {51.0f, 50.0f}, Cell{1, 2}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel({"A B C", "B C A", "C A B"}));
    GameManager& controller = board.scene().gameManager();
    Obj& centre = PieceAt(board, 1, 1);
    const sf::Vec2 start{100.0f, 100.0f};
    // With nothing selected, the first call selects the piece and fixes the point from which the
    // drag is measured.
    EXPECT_EQ(controller.TouchDrag(&centre, start), SwapOutcome::None);
    EXPECT_EQ(controller.selectObj, &centre);
    // The centre piece is passed again, so the neighbour can come only from the drag vector.
    const SwapOutcome outcome =
        controller.TouchDrag(&centre, {start.x + c.drag.x, start.y + c.drag.y});
    if (c.neighbour) {
      EXPECT_EQ(outcome, SwapOutcome::Refused);  // this board has no moves
      ASSERT_NE(controller.nextObj, nullptr);
      // nextObj stays set after a refusal, and the neighbour is still in its own cell, so its cell
      // tells which one was picked.
      EXPECT_EQ(controller.nextObj->data.cell(), *c.neighbour);
    } else {
      EXPECT_EQ(outcome, SwapOutcome::None);
      EXPECT_EQ(controller.nextObj, nullptr);
      // A short drag keeps the selection, so the same touch can still grow into a swap.
      EXPECT_EQ(controller.selectObj, &centre);
    }
  }
}

TEST(GameManagerDrag, EdgesEmptyCellsAndBlockers) {
  // Row 0: a piece at the left edge, an empty cell; row 1: a covered piece in the middle.
  BoardFixture board(PieceLevel({"A B C", "B C A", "C . B"}, {"N N N", "N L1 N", "N N N"}));
  GameManager& controller = board.scene().gameManager();
  const sf::Vec2 start{0.0f, 0.0f};

  // Toward the board edge: the selection is dropped.
  controller.TouchDrag(&PieceAt(board, 0, 0), start);
  // No piece is passed here; the drag goes on from the piece selected before.
  EXPECT_EQ(controller.TouchDrag(nullptr, {-60.0f, 0.0f}), SwapOutcome::None);
  EXPECT_EQ(controller.selectObj, nullptr);

  // Toward an empty cell: dropped too.
  controller.TouchDrag(&PieceAt(board, 0, 0), start);
  EXPECT_EQ(controller.TouchDrag(nullptr, {60.0f, 0.0f}), SwapOutcome::None);
  EXPECT_EQ(controller.selectObj, nullptr);

  // A covered piece cannot be selected, nor dragged onto.
  EXPECT_FALSE(controller.TrySelect(&PieceAt(board, 1, 1), start));
  controller.TouchDrag(&PieceAt(board, 1, 0), start);
  // Makes sure that the selection took hold, so the null below shows that it was dropped and not
  // that it never existed.
  ASSERT_EQ(controller.selectObj, &PieceAt(board, 1, 0));
  EXPECT_EQ(controller.TouchDrag(nullptr, {60.0f, 0.0f}), SwapOutcome::None);
  EXPECT_EQ(controller.selectObj, nullptr);
  EXPECT_EQ(controller.nextObj, nullptr);

  // A piece that is not at rest cannot be selected.
  PieceAt(board, 2, 2).data.SetObjState(ObjState::Drop);
  EXPECT_FALSE(controller.TrySelect(&PieceAt(board, 2, 2), start));
}

TEST(GameManagerDrag, OneSwapPerTouch) {
  BoardFixture board(PieceLevel({"A B C", "B C A", "C A B"}));
  GameManager& controller = board.scene().gameManager();
  controller.TouchDrag(&PieceAt(board, 1, 1), {0.0f, 0.0f});
  EXPECT_EQ(controller.TouchDrag(nullptr, {60.0f, 0.0f}), SwapOutcome::Refused);
  // 90 pixels is well over the threshold, yet nothing happens: the refused swap has already used
  // up this touch. ClearSelect then resets both pointers.
  EXPECT_EQ(controller.TouchDrag(nullptr, {0.0f, 90.0f}), SwapOutcome::None);
  controller.ClearSelect();
  EXPECT_EQ(controller.selectObj, nullptr);
  EXPECT_EQ(controller.nextObj, nullptr);
}

}  // namespace
}  // namespace sweetfall
