// Gravity: the passes and their owed count, the paths pieces find (straight falls through
// holes, diagonal slides and the rules that hold them back, portals), the refill, the fall's
// timing and what a landing does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/level/run_state.h"
#include "game/match/drop_manager.h"
#include "game/match/level_flow.h"
#include "game/match/obj.h"
#include "game/match/remove_manager.h"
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

// Refill pieces are cherries: type 7 never lines up, so the refill cannot start cascades and
// its random draw cannot change a test's outcome.
LevelSource GravityLevel(const Rows& obj, const Rows& floor = {}, const Rows& top = {},
                         const Rows& portal = {}) {
  LevelSource level = PieceLevel(obj, top, {"J"});
  if (!floor.empty()) level.floor = floor;
  level.portal = portal;
  return level;
}

class RecordingFlow final : public LevelFlow {
 public:
  void StartWait(bool levelStart) override { waits.push_back(levelStart); }
  bool LoseWithoutShuffle() override {
    ++losses;
    return true;
  }
  std::vector<bool> waits;
  int losses = 0;
};

// Asks for gravity and lets the board come to rest.
Rows Fall(BoardFixture& board) {
  board.scene().dropManager().StartDetectDrop(false);
  EXPECT_TRUE(board.Settle());
  return board.ObjRows();
}

struct PathCase {
  const char* name;
  Rows obj, floor, top;
  Rows expected;
};

TEST(GravityPaths, FallsSlidesAndHolds) {
  const PathCase cases[] = {
      {"two pass-through holes in a row: the piece lands on the floor below them",
       {"A", ".", ".", "."},
       {"F", "E", "E", "F"},
       {},
       {"J", ".", ".", "A"}},
      {"a solid hole stops the piece; it slides down-right past it",
       {"A A_B", ". ."},
       {"F F", "N F"},
       {},
       {"J A_B", ". A"}},
      {"both diagonals free: right before left",
       {"A_B A A_B", ". . ."},
       {"F F F", "F N F"},
       {},
       // The refill piece of the middle column takes the left one.
       {"A_B J A_B", "J . A"}},
      {"a column open to the top is left to the refill",
       {"A .", ". ."},
       {"F F", "N F"},
       {},
       {"A J", ". J"}},
      {"a blocker above the target closes its column: the slide is allowed",
       {"A B", ". ."},
       {"F F", "N F"},
       {"N L1", "N N"},
       {"J B", ". A"}},
      {"a piece that will fall into the target keeps the slide out",
       {"A_B B_B", "A C", ". ."},
       {"F F", "F F", "N F"},
       {"N L1", "N N", "N N"},
       // Nothing refills (1, 1) under the covered top cell: only a slide could.
       {"A_B B_B", "A .", ". C"}},
      {"the slide waits while the cell above is about to send a piece down",
       {"B B_B", "A .", ". ."},
       {"F F", "F F", "N F"},
       {"N L1", "N N", "N N"},
       // B slides and falls to (0, 1) first; A keeps waiting for the pieces above it.
       {"J B_B", "A J", ". B"}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(GravityLevel(c.obj, c.floor, c.top));
    EXPECT_EQ(Fall(board), c.expected);
  }
}

TEST(GravityPaths, StraightFallsWaitWhileAnEffectOrAShufflePlays) {
  for (const bool shuffle : {false, true}) {
    SCOPED_TRACE(shuffle ? "shuffle" : "special");
    // B at (1, 0) can only slide, into (0, 1); A at (1, 2) can only fall straight.
    BoardFixture board(
        GravityLevel({"A_B A_B A_B", "B . A", ". . ."}, {"F F F", "F F F", "N F F"}));
    PlayFlags& flags = board.scene().flags();
    (shuffle ? flags.shufflePlayIng : flags.skillPlayIng) = true;
    board.scene().dropManager().StartDetectDrop(false);
    testing::StepSeconds(board, 2.0);
    EXPECT_EQ(board.ObjRows(), (Rows{"A_B A_B A_B", ". . A", ". B ."}));

    (shuffle ? flags.shufflePlayIng : flags.skillPlayIng) = false;
    EXPECT_EQ(Fall(board), (Rows{"A_B A_B A_B", ". . .", ". B A"}));
  }
}

TEST(GravityRefill, EmptyTopCellsOfEachColumnLowestFirst) {
  // Column 0: two empty cells over a piece. Column 1: a pass-through hole is walked through.
  // Column 2: a solid hole ends the walk. Column 3: a top blocker ends it (the cells below it
  // are left to slides). Column 4: full.
  BoardFixture board(GravityLevel({". . . . A_B", ". . . . B_B", "A . . . C"},
                                  {"F F F F F", "F E N F F", "F F F F F"},
                                  {"N N N A1 N", "N N N N N", "N N N N N"}));
  const std::map<int, std::vector<int>> expected{{0, {1, 2}}, {1, {0, 2}}, {2, {2}}};
  EXPECT_EQ(board.scene().dropManager().RefillCells(), expected);

  // They all get their pieces in the first pass, at its second frame end.
  board.scene().dropManager().StartDetectDrop(false);
  board.Step(2);
  EXPECT_EQ(board.ObjRows(), (Rows{"J J J . A_B", "J . . . B_B", "A J . . C"}));
  EXPECT_THAT(board.app().TakeSounds(), Contains("candy_fall1"));
}

TEST(GravityRefill, PortalExitsAreNotRefilledFromTheTop) {
  BoardFixture board(GravityLevel({". .", "A A"}, {"W F", "F F"}, {}, {"A#1 N", "N B#1"}));
  EXPECT_EQ(board.scene().dropManager().RefillCells(), (std::map<int, std::vector<int>>{{1, {1}}}));
}

TEST(GravityPasses, EveryRequestOwesTwoPasses) {
  BoardFixture board(GravityLevel({"A B", "B A"}));
  DropManager& drops = board.scene().dropManager();
  RecordingFlow flow;
  drops.SetLevelFlow(&flow);

  drops.StartDetectDrop(true);  // the first pass's search runs at once
  EXPECT_EQ(drops.dropCount, 1);
  EXPECT_TRUE(drops.dropCor.IsRunning());
  board.Step(3);  // one pass spans three frame ends; the second starts with the settle wait
  EXPECT_EQ(drops.dropCount, 0);
  EXPECT_EQ(flow.waits, std::vector<bool>{true});

  drops.StartDetectDrop(false);  // during a pass: owed again, no second task
  EXPECT_EQ(drops.dropCount, 2);
  board.Step(3);
  EXPECT_EQ(drops.dropCount, 1);
  board.Step(3);
  EXPECT_EQ(drops.dropCount, 0);
  EXPECT_TRUE(drops.dropCor.IsRunning());
  board.Step(3);
  EXPECT_FALSE(drops.dropCor.IsRunning());
  EXPECT_EQ(flow.waits, std::vector<bool>{true}) << "only the level's first request settles";

  board.scene().flags().isSkip = true;
  drops.StartDetectDrop(false);
  EXPECT_FALSE(drops.dropCor.IsRunning()) << "a level skipped to its end has no gravity";
}

TEST(GravityFall, DurationGrowsWithDistanceAndCorners) {
  struct Case {
    const char* name;
    sf::Vec3 start;
    std::vector<sf::Vec3> points;
    double seconds;
  };
  const Case cases[] = {
      {"two cells straight down", {0.0f, 0.0f, 0.0f}, {{0.0f, -1.52f, 0.0f}}, 1.52 * 0.76 / 5},
      {"measured from the piece to the last point",
       {0.0f, 0.0f, 0.0f},
       {{0.0f, -0.76f, 0.0f}, {0.0f, -1.52f, 0.0f}},
       1.52 * 0.76 / 5},
      {"a point whose whole-number x changes is a corner",
       {0.4f, 0.0f, 0.0f},
       {{0.4f, -0.76f, 0.0f}, {1.16f, -1.52f, 0.0f}},
       (std::hypot(0.76, 1.52) + 0.76) * 0.76 / 5},
      {"no path, no fall", {0.0f, 0.0f, 0.0f}, {}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(DropManager::DropPathSeconds(c.start, c.points), c.seconds, 1e-5);
  }
}

TEST(GravityFall, LandsAfterItsDurationAndTestsItselfForAMatch) {
  // The A at (1, 2) falls one cell and completes the row; refill pieces fall in behind it.
  BoardFixture board(GravityLevel({"J J A", "A A ."}));
  Obj& faller = PieceAt(board, 1, 2);
  board.scene().dropManager().StartDetectDrop(false);
  EXPECT_EQ(board.At({0, 2}), &faller) << "the search writes the grid at once";
  board.Step();  // the fall starts at the first frame end
  ASSERT_EQ(faller.data.objState(), ObjState::Drop);

  // One cell takes 0.76 x 0.76 / 5 s, just under 7 frames; the match test follows 0.05 s
  // (3 frames) after the landing.
  int framesToLand = 0;
  while (faller.data.objState() == ObjState::Drop && framesToLand < 60) {
    board.Step();
    ++framesToLand;
  }
  EXPECT_EQ(framesToLand, 7);
  EXPECT_EQ(faller.data.objState(), ObjState::None);
  board.Step(2);
  EXPECT_EQ(board.scene().state().dataManager.score, 0);
  board.Step();
  EXPECT_EQ(board.scene().state().dataManager.score, 50);

  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.ObjRows(), (Rows{"J J J", "J J J"}));
}

TEST(GravityFall, ALaterPassExtendsARunningFall) {
  BoardFixture board(GravityLevel({"A", ".", "B", "."}));
  Obj& upper = PieceAt(board, 3, 0);
  Obj& lower = PieceAt(board, 1, 0);
  DropManager& drops = board.scene().dropManager();
  drops.StartDetectDrop(false);
  ASSERT_EQ(board.At({0, 0}), &lower);
  ASSERT_EQ(board.At({1, 0}), &upper);
  board.Step(2);
  ASSERT_EQ(upper.data.objState(), ObjState::Drop);

  // The lower piece leaves while both are still falling; the next pass (at the third frame
  // end) extends the upper one's fall, which goes on when its first part ends.
  lower.data.SetObjState(ObjState::ReMoveIng);
  ASSERT_TRUE(board.scene().removeManager().Remove(&lower, false));
  drops.StartDetectDrop(false);
  board.Step();
  EXPECT_EQ(board.At({0, 0}), &upper);
  EXPECT_EQ(upper.data.objState(), ObjState::Drop);
  EXPECT_FALSE(upper.dropPath.empty());

  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(board.ObjRows(), (Rows{"J", "J", "J", "A"}));
}

TEST(GravityPortals, APieceOnAnEntranceComesOutAtTheFirstOpenExit) {
  // Entrance at (0, 0); exits at (2, 1), which holds a piece, and (2, 2).
  BoardFixture board(GravityLevel({"C_B C .", "B_B D_B B_B", "A C_B D_B"},
                                  {"F W W", "F F F", "F F F"}, {},
                                  {"N A#1 A#1", "N N N", "B#1 N N"}));
  Obj& traveller = PieceAt(board, 0, 0);
  board.scene().dropManager().StartDetectDrop(false);
  EXPECT_EQ(board.At({2, 2}), &traveller);
  EXPECT_TRUE(traveller.data.portalDropIng);
  EXPECT_THAT(board.app().TakeSounds(), Contains("obj_portal"));

  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(traveller.data.portalDropIng);
  EXPECT_EQ(traveller.data.portalEnds, (std::vector<Cell>{Cell{2, 2}}));
  EXPECT_EQ(board.ObjRows(), (Rows{"C_B C A", "B_B D_B B_B", ". C_B D_B"}));
}

TEST(GravityPortals, APieceNeverComesOutOfTheSameExitTwice) {
  // The exit (2, 0) lies above its own entrance (0, 0): the piece goes round once, lands on
  // the entrance again and stays there.
  BoardFixture board(GravityLevel({".", ".", "A"}, {"W", "F", "F"}, {}, {"A#1", "N", "B#1"}));
  Obj& traveller = PieceAt(board, 0, 0);
  EXPECT_EQ(Fall(board), (Rows{".", ".", "A"}));
  EXPECT_EQ(board.At({0, 0}), &traveller);
  EXPECT_EQ(traveller.data.portalEnds, (std::vector<Cell>{Cell{2, 0}}));
  EXPECT_LT(traveller.data.portalPos.x, 0.0f);
}

TEST(GravityGoalPieces, AWaffleIsCollectedWhenItComesToRestInTheBottomRows) {
  struct Case {
    const char* name;
    Rows obj;
    bool collected;
  };
  const Case cases[] = {
      {"lands in row 1", {"H", ".", "A_B"}, true},
      {"lands in row 2", {"H", ".", "A_B", "A_B"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource level = GravityLevel(c.obj);
    level.type = 4;
    BoardFixture board(level);
    Obj& waffle = PieceAt(board, static_cast<int>(c.obj.size()) - 1, 0);
    board.scene().dropManager().StartDetectDrop(false);
    ASSERT_TRUE(board.Settle());
    const std::vector<std::string> sounds = board.app().TakeSounds();
    const bool heard =
        std::find(sounds.begin(), sounds.end(), "obj_waffle_collect") != sounds.end();
    EXPECT_EQ(heard, c.collected);
    EXPECT_EQ(waffle.exists(), !c.collected);
  }
}

}  // namespace
}  // namespace sweetfall
