// Pieces: creation from a level cell, next stages, the line scans and the move timings.

#include "game/match/obj.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/match/obj_anim_manager.h"
#include "game/match/obj_generation.h"
#include "tests/game/match/piece_level.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::PieceAt;
using testing::PieceLevel;
using testing::StepSeconds;

// Keeps the order of the scan's list, so a later comparison checks the order as well as the cells.
// Each pointer is read without a null test, so the list must hold real pieces.
std::vector<Cell> CellsOf(const std::vector<Obj*>& pieces) {
  std::vector<Cell> cells;
  for (const Obj* piece : pieces) cells.push_back(piece->data.cell());
  return cells;
}

// Two cells become "(0,0)(0,1)" and an empty list becomes "", so a failed comparison prints both
// lists in readable form.
std::string Describe(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& c : cells) text += fmt::format("({},{})", c.row, c.column);
  return text;
}

// Left, Right, Top and Bot list the neighbours on one side without the scanning piece. Row and Col
// join both sides and put the piece itself between them, or give an empty list when it has no
// match on either side.
enum class ScanKind { Left, Right, Top, Bot, Row, Col };

// Row 0 is the bottom of the board, so the last string of `obj` is row 0: in {"A", "A", "B", "A"}
// the B is at (1,0).
struct ScanCase {
  const char* name;
  std::vector<std::string> obj;  // top row first
  std::vector<std::string> top;  // top keys, top row first; empty = none
  std::vector<std::string> floor;
  // The piece whose scan method is called and whose type is looked for.
  Cell scanner;
  // The cell the scan starts from. It differs from `scanner` in the virtual swap cases, which ask
  // what line the piece would make there without moving it.
  Cell from;
  ScanKind kind;
  // True adds the state test, where a piece that is MoveIng ends the scan; false counts such a
  // piece like one at rest.
  bool typeY;
  std::vector<Cell> expected;
  std::optional<Cell> moving = std::nullopt;  // a piece set MoveIng before the scan
  std::optional<Cell> placeA = std::nullopt;  // an "A" put there after the fill (a hole)
};

TEST(ObjLineScans, StopRules) {
  const ScanCase cases[] = {
      {"row of five, covered middle, from the left end",
       {"A A A A A"},
       {"N N A1 N N"},
       {},
       {0, 0},
       {0, 0},
       ScanKind::Row,
       true,
       {{0, 0}, {0, 1}}},
      {"row of five, covered middle, from the right end",
       {"A A A A A"},
       {"N N A1 N N"},
       {},
       {0, 4},
       {0, 4},
       ScanKind::Row,
       true,
       {{0, 3}, {0, 4}}},
      {"scan from a covered cell is empty",
       {"A A A A A"},
       {"N N A1 N N"},
       {},
       {0, 2},
       {0, 2},
       ScanKind::Row,
       true,
       {}},
      {"a blocker that lets lines through",
       {"A A A A A"},
       {"N N B N N"},
       {},
       {0, 0},
       {0, 0},
       ScanKind::Row,
       true,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {"toward the board edge", {"A A A"}, {}, {}, {0, 0}, {0, 0}, ScanKind::Left, true, {}},
      {"bonus without neighbours", {"A B A"}, {}, {}, {0, 1}, {0, 1}, ScanKind::Row, true, {}},
      {"another type stops", {"A A B A"}, {}, {}, {0, 0}, {0, 0}, ScanKind::Right, true, {{0, 1}}},
      {"virtual swap leaves out the cell being left (row)",
       {"A B A A"},
       {},
       {},
       {0, 0},
       {0, 1},
       ScanKind::Row,
       true,
       {{0, 0}, {0, 2}, {0, 3}}},
      {"virtual swap leaves out the cell being left (column)",
       {"A", "A", "B", "A"},
       {},
       {},
       {0, 0},
       {1, 0},
       ScanKind::Col,
       true,
       {{3, 0}, {2, 0}, {0, 0}}},
      {"column lists run from the top down",
       {"A", "A", "A"},
       {},
       {},
       {1, 0},
       {1, 0},
       ScanKind::Col,
       true,
       {{2, 0}, {1, 0}, {0, 0}}},
      {"upward scan, nearest first",
       {"A", "A", "A"},
       {},
       {},
       {0, 0},
       {0, 0},
       ScanKind::Top,
       true,
       {{1, 0}, {2, 0}}},
      {"downward scan, nearest first",
       {"A", "A", "A"},
       {},
       {},
       {2, 0},
       {2, 0},
       ScanKind::Bot,
       true,
       {{1, 0}, {0, 0}}},
      {"a moving piece stops the scan with the state test",
       {"A A A A"},
       {},
       {},
       {0, 0},
       {0, 0},
       ScanKind::Right,
       true,
       {{0, 1}},
       Cell{0, 2}},
      {"a moving piece counts without the state test",
       {"A A A A"},
       {},
       {},
       {0, 0},
       {0, 0},
       ScanKind::Right,
       false,
       {{0, 1}, {0, 2}, {0, 3}},
       Cell{0, 2}},
      {"a cell without floor stops the scan",
       {"A A . A"},
       {},
       {"F F N F"},
       {0, 0},
       {0, 0},
       ScanKind::Right,
       true,
       {{0, 1}},
       std::nullopt,
       Cell{0, 2}},
  };
  // Each case builds a board of its own, so a state or a piece set for one case can't reach the
  // next.
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::LevelSource level = PieceLevel(c.obj, c.top);
    // PieceLevel lays floor "F" under each cell, holes included. A case with its own floor has to
    // replace it before the board is built from the level.
    if (!c.floor.empty()) level.floor = c.floor;
    BoardFixture board(level);
    // The hole at (0,2) gets an "A" of the scanned type, so it is the lack of floor that ends the
    // scan at (0,1) and not the lack of a matching piece.
    if (c.placeA) {
      board.scene().objGeneration().ObjInstantiate(c.placeA->row, c.placeA->column, "A",
                                                   CreateSkillType::NONE);
    }
    if (c.moving)
      PieceAt(board, c.moving->row, c.moving->column).data.SetObjState(ObjState::MoveIng);
    Obj& s = PieceAt(board, c.scanner.row, c.scanner.column);
    // Taken from the scanner and not from the piece at `from`. In the row swap case the A of (0,0)
    // scans from (0,1), where a B stands, and still looks for A.
    const int type = s.data.type;
    std::vector<Obj*> line;
    switch (c.kind) {
      case ScanKind::Left:
        line = s.GetLeft(c.from, type, c.typeY);
        break;
      case ScanKind::Right:
        line = s.GetRight(c.from, type, c.typeY);
        break;
      case ScanKind::Top:
        line = s.GetTop(c.from, type, c.typeY);
        break;
      case ScanKind::Bot:
        line = s.GetBot(c.from, type, c.typeY);
        break;
      case ScanKind::Row:
        // The piece is passed as well because it belongs in the list. With the A of (0,0) scanning
        // from (0,1), it stands for the middle of the line under its present cell, and the left
        // side must not count it again: (0,0), (0,2), (0,3).
        line = s.GetRow(c.from, type, &s, c.typeY);
        break;
      case ScanKind::Col:
        line = s.GetCol(c.from, type, &s, c.typeY);
        break;
    }
    // Order matters here: one-sided scans run from the nearest cell outward, rows from left to
    // right and columns from the top down.
    EXPECT_EQ(Describe(CellsOf(line)), Describe(c.expected));
  }
}

TEST(ObjInit, LevelCellSpecialIds) {
  BoardFixture board(PieceLevel({"A:4 A:7 A:1 A:2 A:3 A:9 CB"}));
  // One entry per column. Ids 4, 1, 2 and 3 give a special, 7 and 9 leave a plain candy, and CB is
  // a C_SKILL piece with no id in its cell.
  const SkillType expected[] = {SkillType::X_SKILL, SkillType::None,    SkillType::H_SKILL,
                                SkillType::V_SKILL, SkillType::L_SKILL, SkillType::None,
                                SkillType::C_SKILL};
  for (int col = 0; col < 7; ++col) {
    const Obj& piece = PieceAt(board, 0, col);
    EXPECT_EQ(piece.data.skillType, expected[col]) << "column " << col;
    EXPECT_EQ(piece.data.objState(), ObjState::None);
    EXPECT_FALSE(piece.data.buildNotDrop);
  }
  EXPECT_EQ(PieceAt(board, 0, 1).data.key, "A");
  EXPECT_EQ(PieceAt(board, 0, 6).data.type, kColourBombType);
}

TEST(ObjInit, FlagsComeFromThePieceTable) {
  BoardFixture board(PieceLevel({"A S1 CM"}));
  const Obj& candy = PieceAt(board, 0, 0);
  EXPECT_TRUE(candy.data.b_Change);
  EXPECT_TRUE(candy.data.drop);
  EXPECT_FALSE(candy.data.b_ByGroundRemove);
  EXPECT_TRUE(candy.data.can_Des);
  const Obj& cake = PieceAt(board, 0, 1);
  EXPECT_FALSE(cake.data.b_Change);
  EXPECT_FALSE(cake.data.drop);
  EXPECT_TRUE(cake.data.b_ByGroundRemove);
  EXPECT_FALSE(cake.data.can_Des);
  // `pos.x` holds the row and `pos.y` the column, so the piece at (0,1) has pos (0, 1).
  EXPECT_EQ(cake.data.pos.x, 0.0f);
  EXPECT_EQ(cake.data.pos.y, 1.0f);
  // A box piece shows no sprite of its own; only the anchor corner ("1") carries the overlay.
  const Obj& box = PieceAt(board, 0, 2);
  EXPECT_EQ(box.img->sprite(), nullptr);
}

TEST(ObjRefreshKeyImg, PersistentAnimationsAndEmptySprites) {
  BoardFixture board(PieceLevel({"S2 A A:1"}));

  Obj& cake = PieceAt(board, 0, 0);
  cake.RefreshKeyImg("S3");
  EXPECT_EQ(cake.data.key, "S3");
  EXPECT_EQ(cake.data.type, 11);
  // An ASSERT, because the lines below read through `currentAnim` and must not run without it.
  ASSERT_TRUE(cake.currentAnim);
  EXPECT_EQ(cake.img->sprite(), nullptr);
  // The bite's animation is skinned with the stage the cake has come to, so it shows the
  // slices left instead of nothing.
  ASSERT_NE(cake.currentAnim->sprite(), nullptr);
  EXPECT_EQ(cake.currentAnim->sprite()->key, "cake_bite");
  EXPECT_EQ(cake.currentAnim->sprite()->variant, "S3");

  Obj& candy = PieceAt(board, 0, 1);
  candy.RefreshKeyImg("MQ");
  EXPECT_EQ(candy.data.key, "MQ");
  EXPECT_EQ(candy.img->sprite(), nullptr);
  // This has to be checked before the next piece is refreshed, since that one has a special and
  // its refresh writes this very line.
  EXPECT_FALSE(board.app().logLines().Contains("data.skillType != SkillType.None________________"));

  Obj& special = PieceAt(board, 0, 2);
  special.RefreshKeyImg("B");
  EXPECT_EQ(special.data.type, 1);
  EXPECT_NE(special.img->sprite(), nullptr);
  EXPECT_TRUE(board.app().logLines().Contains("data.skillType != SkillType.None________________"));
}

TEST(ObjChangeToSkill, KeepsAClaimedPieceClaimed) {
  BoardFixture board(PieceLevel({"A B"}));
  // Empties the list of sounds played so far, so the checks below see just those of ChangeToSkill.
  board.app().TakeSounds();

  Obj& claimed = PieceAt(board, 0, 0);
  claimed.data.SetObjState(ObjState::WaitRemove);
  claimed.ChangeToSkill(SkillType::V_SKILL, true);
  EXPECT_EQ(claimed.data.skillType, SkillType::V_SKILL);
  // WaitRemove marks a piece already claimed for removal, and the change must leave it in place.
  // The MoveIng piece below goes back to None instead.
  EXPECT_EQ(claimed.data.objState(), ObjState::WaitRemove);
  EXPECT_EQ(board.app().TakeSounds(), std::vector<std::string>{"magic_compose"});

  Obj& moving = PieceAt(board, 0, 1);
  moving.data.SetObjState(ObjState::MoveIng);
  moving.ChangeToSkill(SkillType::None, false);
  EXPECT_EQ(moving.data.skillType, SkillType::None);
  EXPECT_EQ(moving.data.objState(), ObjState::None);
  EXPECT_TRUE(board.app().TakeSounds().empty());
}

// Both times count from the start of the move and bracket its end: a one-cell move of 0.119 s must
// be busy at 0.1 and idle by 0.15.
struct TimingCase {
  const char* name;
  std::function<void(Obj& a, Obj& b)> start;
  double busyAt;  // still MoveIng at this time
  double idleAt;  // back to None by this time
};

TEST(ObjMoves, StateFollowsTheAnimation) {
  const TimingCase cases[] = {
      // One cell is 0.76 units: 0.76 / 5 x 0.78 = 0.119 s.
      {"swap move of one cell",
       [](Obj& a, Obj&) {
         a.MoveTo({0, 1});
       },
       0.1, 0.15},
      {"swap-back with its rocking", [](Obj& a, Obj& b) { a.SetBackAnimation(b); }, 0.45, 0.55},
      {"glove move",
       [](Obj& a, Obj&) {
         a.PropsMoveTo({0, 1});
       },
       0.55, 0.65},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(PieceLevel({"A B"}));
    Obj& a = PieceAt(board, 0, 0);
    c.start(a, PieceAt(board, 0, 1));
    EXPECT_EQ(a.data.objState(), ObjState::MoveIng);
    StepSeconds(board, c.busyAt);
    EXPECT_EQ(a.data.objState(), ObjState::MoveIng);
    // Steps just the remainder, as the board has already run to `busyAt`. For the swap move that
    // is 6 frames and then 3 more, 9 frames or 0.15 s in all.
    StepSeconds(board, c.idleAt - c.busyAt);
    EXPECT_EQ(a.data.objState(), ObjState::None);
    EXPECT_EQ(a.data.defOrderLayer, -10);
  }
}

TEST(ObjMoveTo, EndsOnTheTargetCellAndForgetsPortalExits) {
  EXPECT_NEAR(ObjAnimManager::MoveSeconds(0.76f), 0.76 / 5.0 * 0.78, 1e-6);
  BoardFixture board(PieceLevel({"A B"}));
  Obj& a = PieceAt(board, 0, 0);
  // A leftover exit for MoveTo to clear. The check comes before any frame is stepped, so the list
  // must be emptied by the call itself and not at the end of the move.
  a.data.portalEnds.push_back({3, 3});
  a.MoveTo({0, 1});
  EXPECT_TRUE(a.data.portalEnds.empty());
  StepSeconds(board, 0.2);
  // B is not moved by this call, so its position still marks the centre of cell (0,1).
  const sf::Vec3 target = PieceAt(board, 0, 1).gameObject()->position();
  EXPECT_NEAR(a.gameObject()->position().x, target.x, 1e-4);
  EXPECT_NEAR(a.gameObject()->position().y, target.y, 1e-4);
}

TEST(ObjSetBackAnimation, EndsAtHomeUpright) {
  BoardFixture board(PieceLevel({"A B"}));
  Obj& a = PieceAt(board, 0, 0);
  const sf::Vec3 home = a.gameObject()->position();
  a.SetBackAnimation(PieceAt(board, 0, 1));
  // Past the 0.55 s by which the timing test expects the swap-back to be idle, so position,
  // rotation and scale are read after the rocking has ended.
  StepSeconds(board, 0.6);
  EXPECT_NEAR(a.gameObject()->position().x, home.x, 1e-4);
  EXPECT_NEAR(a.gameObject()->rotation(), 0.0f, 1e-4);
  EXPECT_NEAR(a.gameObject()->scale().x, 1.0f, 1e-4);
}

TEST(ObjChangeSkillMove, FliesInThenLeavesTheBoard) {
  BoardFixture board(PieceLevel({"A B C"}));
  board.app().TakeSounds();
  Obj& a = PieceAt(board, 0, 0);
  a.data.SetObjState(ObjState::WaitRemove);
  a.ChangeSkillMove(0, 1);
  EXPECT_TRUE(a.data.changeSkillMove);
  EXPECT_EQ(board.app().TakeSounds(), std::vector<std::string>{"candy_compose"});
  // The piece must keep its cell and its claim during the flight: still there after 12 frames (0.2
  // s), gone after 18 (0.3 s).
  StepSeconds(board, 0.2);
  EXPECT_EQ(board.At({0, 0}), &a);
  EXPECT_EQ(a.data.objState(), ObjState::WaitRemove);
  StepSeconds(board, 0.1);
  // Compared with the piece and not with null, so the check holds whether the cell is empty or has
  // been filled again.
  EXPECT_NE(board.At({0, 0}), &a);
  EXPECT_FALSE(a.activeSelf());
}

TEST(ObjSetBackAnimation, ClaimedPieceStaysClaimed) {
  BoardFixture board(PieceLevel({"A B"}));
  Obj& a = PieceAt(board, 0, 0);
  a.SetBackAnimation(PieceAt(board, 0, 1));
  // Claimed after the start, because starting the animation sets MoveIng. The end of the animation
  // may reset MoveIng to None but must not undo a claim made in the meantime.
  a.data.SetObjState(ObjState::WaitRemove);
  StepSeconds(board, 0.6);
  EXPECT_EQ(a.data.objState(), ObjState::WaitRemove);
}

TEST(ObjSetOrderLayer, DrawsAtTheLargerOrder) {
  BoardFixture board(PieceLevel({"A"}));
  Obj& a = PieceAt(board, 0, 0);
  a.SetOrderLayer(Obj::OrderLayer::Guide, 5);
  EXPECT_EQ(a.img->sortingOrder(), 5);
  a.SetOrderLayer(Obj::OrderLayer::Default, 7);
  EXPECT_EQ(a.img->sortingOrder(), 7);
  // Each layer keeps its own order and the larger one is drawn: lowering Default from 7 to -10
  // brings back the 5 that Guide still holds.
  a.SetOrderLayer(Obj::OrderLayer::Default, -10);
  EXPECT_EQ(a.img->sortingOrder(), 5);
}

}  // namespace
}  // namespace sweetfall
