// Match detection: which shapes make which special on which cell, what the match takes, the
// square test, the guards, and what registering a removal event counts.

#include "game/match/remove_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/down_generation.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/play/game_manager.h"
#include "game/skills/skill_manager.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;
using testing::PieceAt;
using testing::PieceLevel;

// Empty cells are skipped by the null test, which must come before the state is read. The result
// is added as 0 or 1.
int CountState(BoardFixture& board, ObjState state) {
  int count = 0;
  const Grid<Obj*>& grid = board.scene().objGeneration().objArray();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = grid.at(row, col);
      count += piece != nullptr && piece->data.objState() == state;
    }
  }
  return count;
}

// Counts exact matches only, and gives 0 for an entry that does not occur.
int Count(const std::vector<std::string>& list, const std::string& item) {
  int count = 0;
  for (const std::string& entry : list) count += entry == item;
  return count;
}

// One board and what a single test on it must leave behind. When a special is made, the event's
// size is the flying pieces plus the special itself, and the score follows that size. madeAt is
// not read when made is None.
struct ShapeCase {
  const char* name;
  std::vector<std::string> obj;  // top row first
  Cell tested;
  SkillType made;
  Cell madeAt;
  int flying;    // pieces sent into the new special (WaitRemove)
  int removing;  // pieces left for the removal pass (ReMoveIng)
  int score;
};

TEST(MatchDetection, ShapesMakeTheirSpecialOnTheirCell) {
  // Four in a row sends 3 pieces into the special, 4 cells in all, for 100 points. Five cells give
  // 150. In the last case there are six A's: 4 fly and 1 becomes the H_SKILL, so the event has 5
  // cells and one A is left where it was.
  const ShapeCase cases[] = {
      {"three in a row", {"B B B B", "A A A B"}, {0, 1}, SkillType::None, {}, 0, 3, 50},
      {"four in a row, tested second from the left: ties go to the tested piece",
       {"B B B B B", "A A A A B"},
       {0, 1},
       SkillType::H_SKILL,
       {0, 1},
       3,
       0,
       100},
      {"four in a column",
       {"B A B", "B A B", "B A B", "B A B"},
       {2, 1},
       SkillType::V_SKILL,
       {2, 1},
       3,
       0,
       100},
      {"five in a row, tested in the middle",
       {"B B B B B", "A A A A A"},
       {0, 2},
       SkillType::C_SKILL,
       {0, 2},
       4,
       0,
       150},
      {"five in a row, tested at its end",
       {"B B B B B", "A A A A A"},
       {0, 0},
       SkillType::C_SKILL,
       {0, 0},
       4,
       0,
       150},
      {"an L tested from its corner",
       {"A B B", "A B B", "A A A"},
       {0, 0},
       SkillType::L_SKILL,
       {0, 0},
       4,
       0,
       150},
      {"a T tested from the middle of its bar",
       {"A A A", "B A B", "B A B"},
       {2, 1},
       SkillType::T_SKILL,
       {2, 1},
       4,
       0,
       150},
      {"a plus crossing in both middles",
       {"B A B", "A A A", "B A B"},
       {1, 1},
       SkillType::T_SKILL,
       {1, 1},
       4,
       0,
       150},
      {"a 2 x 2 square takes its diagonal piece too",
       {"B B B B", "B A A B", "B A A B", "B B B B"},
       {1, 1},
       SkillType::X_SKILL,
       {1, 1},
       3,
       0,
       100},
      {"a square beside a line of four: the line wins, the square's corner stays",
       {"B B B B B", "A A B B B", "A A A A B"},
       {0, 1},
       SkillType::H_SKILL,
       {0, 1},
       4,
       0,
       150},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel(c.obj));
    // NewCheckObj is called instead of CheckObj because it only detects and marks. CheckObj would
    // also start the removal pass, and the pieces in ReMoveIng would be gone before they could be
    // counted.
    EXPECT_TRUE(
        board.scene().removeManager().NewCheckObj(PieceAt(board, c.tested.row, c.tested.column)));
    if (c.made != SkillType::None) {
      const Obj& special = PieceAt(board, c.madeAt.row, c.madeAt.column);
      EXPECT_EQ(special.data.skillType, c.made);
      // The tested piece itself becomes the special. It has to be at rest, or it would be removed
      // together with the pieces that made it.
      EXPECT_EQ(special.data.objState(), ObjState::None);
    }
    EXPECT_EQ(CountState(board, ObjState::WaitRemove), c.flying);
    EXPECT_EQ(CountState(board, ObjState::ReMoveIng), c.removing);
    EXPECT_EQ(board.scene().state().dataManager.score, c.score);
  }
}

// Row 0 holds four A's and the test starts at (0, 1), so that piece becomes the H_SKILL and
// columns 0, 2 and 3 fly to it. The sounds follow this: one for the combo, one for the special and
// one for each of the three flying pieces.
TEST(MatchDetection, PiecesFlyIntoTheNewSpecialAndLeaveWhenTheyArrive) {
  BoardFixture board(PieceLevel({"B C B C B", "A A A A C"}, {}, {"D", "E"}));
  board.app().TakeSounds();
  Obj& tested = PieceAt(board, 0, 1);
  ASSERT_TRUE(board.scene().removeManager().CheckObj(&tested));
  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_EQ(Count(sounds, "combo_sound1"), 1);
  EXPECT_EQ(Count(sounds, "magic_compose"), 1);
  EXPECT_EQ(Count(sounds, "candy_compose"), 3);
  std::vector<Obj*> flying;
  for (const int col : {0, 2, 3}) flying.push_back(&PieceAt(board, 0, col));
  // While this flag is set the piece cannot start a match of its own, which
  // PiecesThatNeverStartATest checks.
  for (const Obj* piece : flying) EXPECT_TRUE(piece->data.changeSkillMove);

  // The flight takes 0.25 s; then each piece is removed on its own.
  testing::StepSeconds(board, 0.2);
  // Looked at 0.05 s before the flight ends and, after the next step, 0.05 s past it, so rounding
  // to whole frames does not matter.
  for (const Obj* piece : flying) EXPECT_TRUE(piece->activeSelf());
  testing::StepSeconds(board, 0.1);
  for (const Obj* piece : flying) EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(PieceAt(board, 0, 1).data.skillType, SkillType::H_SKILL);
  // The flying pieces leave one by one, but they belong to the event of the match. Their removal
  // must not raise the combo.
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 1);
}

TEST(MatchDetection, SpecialsInAMatchFireAndColourBombsStay) {
  // (0, 1) is a V_SKILL of colour A: the match fires it instead of merging it.
  BoardFixture fires(PieceLevel({"B B B", "A A:2 A"}));
  EXPECT_TRUE(fires.scene().removeManager().NewCheckObj(PieceAt(fires, 0, 0)));
  // The fixture's skills object only notes the calls it gets, in order. The start of the trigger
  // state has to come before the trigger itself, and as nothing really fires, the special's state
  // below is still None.
  EXPECT_EQ(fires.skills().calls,
            (std::vector<std::string>{"TriggerStateStart", "Skill_Trigger(0,1)"}));
  EXPECT_EQ(PieceAt(fires, 0, 1).data.objState(), ObjState::None);
  EXPECT_EQ(PieceAt(fires, 0, 0).data.objState(), ObjState::ReMoveIng);
  EXPECT_EQ(PieceAt(fires, 0, 2).data.objState(), ObjState::ReMoveIng);
  EXPECT_EQ(fires.scene().state().dataManager.score, 50) << "the special counts as a cell";

  // A colour bomb made from colour A lies in the line: skipped, not fired, not taken.
  BoardFixture skips(PieceLevel({"B B B B", "A A A A"}));
  // Only the skill is changed, so the piece keeps colour A and still connects the line.
  PieceAt(skips, 0, 1).data.skillType = SkillType::C_SKILL;
  EXPECT_TRUE(skips.scene().removeManager().NewCheckObj(PieceAt(skips, 0, 0)));
  EXPECT_TRUE(skips.skills().calls.empty());
  EXPECT_EQ(PieceAt(skips, 0, 1).data.objState(), ObjState::None);
  // Columns 0, 2 and 3 are taken. Had the bomb cut the line, the tested piece at column 0 would
  // have stood alone and there would have been no match.
  EXPECT_EQ(CountState(skips, ObjState::ReMoveIng), 3);
}

// The cell (0, 0) belongs to the row as well as to the column. If it were handled once per line,
// Skill_Trigger would appear twice. The exact comparison of the call list catches that.
TEST(MatchDetection, ASpecialOnTheCrossingOfTwoLinesFiresOnce) {
  // The tested piece is an H_SKILL of colour A where a row and a column of three cross.
  BoardFixture board(PieceLevel({"A B B", "A B B", "A:1 A A"}));
  board.scene().removeManager().NewCheckObj(PieceAt(board, 0, 0));
  EXPECT_EQ(board.skills().calls,
            (std::vector<std::string>{"TriggerStateStart", "Skill_Trigger(0,0)"}));
}

// Lines and squares differ here: the same L2 breaks a square in SquareTest. Being covered also
// matters only for the piece a test starts from, as the next test shows, and not for one that
// merely lies in the line.
TEST(MatchDetection, ACoveredPieceThatLetsLinesThroughIsTaken) {
  // A licorice lock (b_DownMatch 1) over (0, 2): the piece under it counts for the line and
  // is marked, so the removal pass can hit the lock.
  BoardFixture board(PieceLevel({"B B B", "A A A"}, {"N N N", "N N L2"}));
  EXPECT_TRUE(board.scene().removeManager().NewCheckObj(PieceAt(board, 0, 0)));
  EXPECT_EQ(PieceAt(board, 0, 2).data.objState(), ObjState::ReMoveIng);
}

// Apart from the guard, each board holds three equal pieces in a row, so a guard that stopped
// working would show up as marked pieces and a combo of 1.
TEST(MatchDetection, PiecesThatNeverStartATest) {
  struct GuardCase {
    const char* name;
    std::vector<std::string> obj;
    std::vector<std::string> top;
    // A plain function pointer, null when the layout alone sets up the case. The lambdas convert
    // to it because they capture nothing.
    void (*prepare)(Obj&);
  };
  const GuardCase cases[] = {
      {"under a top blocker", {"A A A"}, {"L2 N N"}, nullptr},
      {"a board object (type above 6)", {"H H H"}, {}, nullptr},
      {"flying into a special",
       {"A A A"},
       {},
       [](Obj& piece) { piece.data.changeSkillMove = true; }},
      {"not yet placed", {"A A A"}, {}, [](Obj& piece) { piece.data.buildNotDrop = true; }},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel(c.obj, c.top));
    Obj& tested = PieceAt(board, 0, 0);
    // Must run after the board is built and before the test, since these two flags belong to the
    // piece and cannot be given in the layout.
    if (c.prepare != nullptr) c.prepare(tested);
    EXPECT_FALSE(board.scene().removeManager().NewCheckObj(tested));
    EXPECT_EQ(CountState(board, ObjState::ReMoveIng), 0);
    EXPECT_EQ(board.scene().removeManager().ComboCount(), 0);
  }
}

// Unlike the guards above, these belong to CheckObj: a running skill, a piece already on its way
// out, and a null piece. Each is refused without an event being counted.
TEST(MatchDetection, CheckObjGuards) {
  BoardFixture board(PieceLevel({"B B B", "A A A"}));
  RemoveManager& removal = board.scene().removeManager();
  SkillManager skills(board.scene());
  // The board's recorder has no isCCSillIng to switch, so a real SkillManager takes its place for
  // this test.
  board.scene().objGeneration().SetSkillHandoff(&skills);
  skills.isCCSillIng = true;
  EXPECT_FALSE(removal.CheckObj(&PieceAt(board, 0, 0)));
  EXPECT_EQ(CountState(board, ObjState::ReMoveIng), 0);

  // Cleared so that the next refusal can come only from the piece's state.
  skills.isCCSillIng = false;
  PieceAt(board, 0, 0).data.SetObjState(ObjState::ReMoveIng);
  EXPECT_FALSE(removal.CheckObj(&PieceAt(board, 0, 0)));
  EXPECT_EQ(removal.ComboCount(), 0);

  EXPECT_FALSE(removal.CheckObj(nullptr));
  // The handoff is a raw pointer to the local `skills`, which is destroyed before `board`. Handing
  // back the board's own object keeps the board from holding a dangling pointer during its
  // teardown.
  board.scene().objGeneration().SetSkillHandoff(&board.skills());
}

// The column above (0, 0) holds a B, so neither direction reaches three. The score shows that no
// event was registered.
TEST(MatchDetection, TwoInARowIsNoMatch) {
  BoardFixture board(PieceLevel({"B B B", "A A B"}));
  EXPECT_FALSE(board.scene().removeManager().NewCheckObj(PieceAt(board, 0, 0)));
  EXPECT_EQ(board.scene().state().dataManager.score, 0);
}

// Rows 0 and 2 each hold a line of three, and the row between keeps them apart. Both must be found
// in one call, hence the combo of 2, although the first find already starts the pass.
TEST(MatchDetection, RefreshRemoveObjTestsTheWholeBoard) {
  BoardFixture board(PieceLevel({"C C C D", "D E D E", "A A A E"}, {}, {"D", "E"}));
  EXPECT_TRUE(board.scene().removeManager().RefreshRemoveObj());
  EXPECT_EQ(board.scene().removeManager().ComboCount(), 2);
  // The first match was removed by the pass it started; the second waits for its repeat.
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(board.At({0, col}), nullptr);
    // A pass that is already running is not started again, so row 2 is marked but keeps its pieces
    // for now. AskedAgainWhileRunningItSweepsOnceMore follows such a repeat to its end.
    EXPECT_EQ(PieceAt(board, 2, col).data.objState(), ObjState::ReMoveIng);
  }

  BoardFixture still(PieceLevel({"A B", "B A"}));
  EXPECT_FALSE(still.scene().removeManager().RefreshRemoveObj());
}

// Pd_FSkill asks whether a piece of the given type at the cell would complete a 2 x 2 square, and
// reports the cell diagonally opposite. In the first case the squares up-left and up-right of (0,
// 1) both hold, and the answer (1, 0) shows which comes first.
TEST(SquareTest, FourSquaresInOrderAndTheExcludedCell) {
  struct SquareCase {
    const char* name;
    std::vector<std::string> obj;
    std::vector<std::string> top;
    Cell at;
    int type;
    // The cell that a swapped piece comes from. What lies there now does not count. With (0, 0)
    // excluded, the piece at (0, 1) is judged in its place: a B there fails the square and an A
    // completes it.
    Cell excluded;
    bool holds;
    Cell diagonal;
  };
  const Cell none = RemoveManager::kNoExcludedCell;
  const SquareCase cases[] = {
      {"up-left is tried first", {"A A A", "A A A"}, {}, {0, 1}, 0, none, true, {1, 0}},
      {"then up-right", {"B A A", "B A A"}, {}, {0, 1}, 0, none, true, {1, 2}},
      {"then down-left", {"A A B", "A A B"}, {}, {1, 1}, 0, none, true, {0, 0}},
      {"then down-right", {"B A A", "B A A"}, {}, {1, 1}, 0, none, true, {0, 2}},
      {"the tested cell's own piece does not count",
       {"A A", "A B"},
       {},
       {0, 1},
       0,
       none,
       true,
       {1, 0}},
      {"another type breaks it", {"A B", "A A"}, {}, {0, 1}, 0, none, false, {}},
      {"a sugar net lets it through",
       {"A A", "A A"},
       {"B N", "N N"},
       {0, 1},
       0,
       none,
       true,
       {1, 0}},
      {"a licorice lock breaks it", {"A A", "A A"}, {"L2 N", "N N"}, {0, 1}, 0, none, false, {}},
      // Swap tests: a piece of type 0 moving into (0, 1) from (0, 0), whose old cell the
      // partner takes. The partner (the piece now at (0, 1)) must be of the square's type.
      {"the excluded cell needs a partner of the type",
       {"A A", "A B"},
       {},
       {0, 1},
       0,
       {0, 0},
       false,
       {}},
      {"a partner of the type completes it", {"A A", "A A"}, {}, {0, 1}, 0, {0, 0}, true, {1, 0}},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel(c.obj, c.top));
    // A cell no board has, so a correct answer cannot come from a value left in the variable.
    Cell diagonal{-7, -7};
    EXPECT_EQ(board.scene().removeManager().Pd_FSkill(c.at.row, c.at.column, c.type, c.excluded.row,
                                                      c.excluded.column, diagonal),
              c.holds);
    // The diagonal is checked only for a square that holds. Without one the test makes no demand
    // on what the variable contains.
    if (c.holds) {
      EXPECT_EQ(diagonal, c.diagonal);
    }
  }
}

// Within these cases one to three cells score 50, four 100, five 150 and six 200. The events of 2
// and 3 cells after the six score 50 again, so the growing combo changes the sound but not the
// points.
TEST(RemovalEvents, ScoreAndComboSoundPerEvent) {
  BoardFixture board(PieceLevel({"A B C"}));
  RemoveManager& removal = board.scene().removeManager();
  board.app().TakeSounds();
  const int cellsPerEvent[] = {1, 3, 4, 5, 6, 2, 3, 3, 3, 3, 3, 3, 3, 3};
  const int scores[] = {50, 50, 100, 150, 200, 50, 50, 50, 50, 50, 50, 50, 50, 50};
  int total = 0;
  for (std::size_t i = 0; i < std::size(cellsPerEvent); ++i) {
    SCOPED_TRACE(i);
    // The same cell is repeated because only the number of entries matters for the score.
    const std::vector<Cell> cells(static_cast<std::size_t>(cellsPerEvent[i]), Cell{0, 0});
    removal.SetDownAffect(cells, cells);
    total += scores[i];
    EXPECT_EQ(board.scene().state().dataManager.score, total);
    // The combo grows by one with each event until kMaxCombo and then stays there, so later events
    // repeat the highest sound and do not ask for one beyond it.
    const int combo = std::min(static_cast<int>(i) + 1, RemoveManager::kMaxCombo);
    EXPECT_EQ(removal.ComboCount(), combo);
    EXPECT_EQ(board.app().TakeSounds(),
              (std::vector<std::string>{"combo_sound" + std::to_string(combo)}));
  }

  // Puts back both the combo and the event number, so the next event is tagged "0" again.
  removal.Clear();
  EXPECT_EQ(removal.ComboCount(), 0);
  EXPECT_EQ(removal.RemoveNumber, 0);
}

// Tags are the event numbers written as text, counted from 0. Pieces of one call share a tag,
// which lets the removal pass count their hits on a neighbour as one.
TEST(RemovalEvents, EveryPieceOfAnEventCarriesItsTag) {
  BoardFixture board(PieceLevel({"A B C"}));
  RemoveManager& removal = board.scene().removeManager();
  Obj& a = PieceAt(board, 0, 0);
  Obj& b = PieceAt(board, 0, 1);
  Obj& c = PieceAt(board, 0, 2);
  removal.SetDownAffect_2({&a, &b});
  removal.SetDownAffect_2({&c});
  // An empty list must use up neither a number nor a combo step.
  removal.SetDownAffect_2({});
  EXPECT_EQ(a.data.removeStr, "0");
  EXPECT_EQ(b.data.removeStr, "0");
  EXPECT_EQ(c.data.removeStr, "1");
  EXPECT_EQ(removal.ComboCount(), 2) << "an empty event registers nothing";
}

// The first list names the cells to cover and the second the head cells that are searched in
// order. The search stops at the first head cell with something in its down layer, and that kind
// alone decides whether anything spreads.
TEST(RemovalEvents, TheFirstCoveredHeadCellSpreadsItsKind) {
  // The jam "D" spreads (b_AffectByObj 1); ice does not. Its presence in the level sets the
  // level's spreading flag.
  LevelSource level = PieceLevel({"A B C D"});
  level.down = {"N D ICE1 N"};
  BoardFixture board(level);
  ASSERT_TRUE(board.scene().state()._affect);
  RemoveManager& removal = board.scene().removeManager();
  const DownGeneration& down = board.scene().downGeneration();

  // The first head cell with a down blocker is the ice: nothing spreads.
  removal.SetDownAffect({{0, 0}, {0, 3}}, {{0, 0}, {0, 2}, {0, 1}});
  EXPECT_EQ(down.GetDown(0, 0), nullptr);

  // Now the jam at (0, 1) comes before the ice and spreads to all the listed cells. At (0, 2) it
  // takes the place of the ICE1 that lay there.
  removal.SetDownAffect({{0, 0}, {0, 2}, {0, 3}}, {{0, 0}, {0, 1}, {0, 2}});
  for (const int col : {0, 2, 3}) {
    // Stops the test before the pointer is used if a cell was left uncovered.
    ASSERT_NE(down.GetDown(0, col), nullptr) << col;
    EXPECT_EQ(down.GetDown(0, col)->down.Key, "D") << col;
    EXPECT_FALSE(down.GetDown(0, col)->down.isAffectShow) << "spread hidden";
  }
}

// Ice alone does not set the flag. The head cell (0, 0) is covered here, yet its neighbour must
// stay empty.
TEST(RemovalEvents, NoSpreadingWithoutTheLevelFlag) {
  LevelSource level = PieceLevel({"A B C"});
  level.down = {"ICE1 N N"};
  BoardFixture board(level);
  ASSERT_FALSE(board.scene().state()._affect);
  board.scene().removeManager().SetDownAffect({{0, 0}, {0, 1}}, {{0, 0}});
  EXPECT_EQ(board.scene().downGeneration().GetDown(0, 1), nullptr);
}

// The piece at (0, 1) turns into the special and does not leave, so no removal would hit the ice
// under it. Making the special has to do that itself, and it does so within NewCheckObj, before
// any pass has run.
TEST(MatchDetection, NewSpecialBreaksTheIceUnderItAndFreesTheCollectible) {
  LevelSource level = PieceLevel({"B C B C B", "A A A A C"}, {}, {"D", "E"});
  level.down = {"N N N N N", "N ICE1 N N N"};
  level.collect = {"N N N N N", "N C1#0 N N N"};
  BoardFixture board(level);
  // The level's ice has to be noted in the run state for this case to mean anything, so it is
  // checked before the match.
  ASSERT_TRUE(board.scene().state()._iceDown);
  board.scene().removeManager().NewCheckObj(PieceAt(board, 0, 1));
  EXPECT_EQ(board.scene().downGeneration().GetDown(0, 1), nullptr);
  ASSERT_EQ(board.goals().icons.size(), 1u);
  EXPECT_EQ(board.goals().icons.front().goalType, LevelsType::_2);
}

}  // namespace
}  // namespace sweetfall
