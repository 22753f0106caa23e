// The board built from a level: floors and holes, the border, portal pairs and their tests, the
// goal line of goal type 4 and the geometry that follows the level's size.

#include "game/board/grid_generation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/board/top_generation.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LevelSource;

constexpr const char* kCandy = "A#0#@#@";
// Portal exits start with this text so that no piece closes them.
constexpr const char* kNoPiece = "@#0#@#G";

// A level of `floor` rows (top row first) whose every cell starts with a plain candy.
LevelSource Board(LevelSource::Rows floor) {
  LevelSource level;
  level.floor = std::move(floor);
  return level;
}

// Returns a reference, so the fallback for a missing node or sprite has to be a static string that
// outlives the call.
const std::string& SpriteOf(const sf::NodeRef& node) {
  static const std::string none;
  return node && node->sprite() ? node->sprite()->key : none;
}

TEST(GridGenerationTest, FloorKeysDecideTilesAndHolesPiecesFallThrough) {
  // Row 1: F N; row 0: E K. The shipped floor table lets pieces pass through every floor
  // with a tile and the gap "E", not the solid hole "N".
  BoardFixture board(Board({"F N", "E K"}));
  const GridGeneration& grid = board.scene().gridGeneration();
  // "K" separates the two move tests: it has a tile, so only the variant with the trailing
  // underscore accepts it. "E" passes both although it has no tile, and "N" passes neither.
  const struct {
    int row, column;
    bool null, moveDown, moveDownAnyTile;
  } cases[] = {{1, 0, false, false, true},
               {1, 1, true, false, false},
               {0, 0, true, true, true},
               {0, 1, false, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(grid.CheckFloorNull(c.row, c.column), c.null) << c.row << ", " << c.column;
    EXPECT_EQ(grid.CheckFloorIs_MoveDown(c.row, c.column), c.moveDown) << c.row << ", " << c.column;
    EXPECT_EQ(grid.CheckFloorIs_MoveDown_(c.row, c.column), c.moveDownAnyTile)
        << c.row << ", " << c.column;
    // A floor object exists exactly where the null test says there is a tile, so callers may
    // dereference it after that test.
    EXPECT_EQ(grid.floorObjArray().at(c.row, c.column).has_value(), !c.null);
  }
  // Column first, and outside the board counts as empty.
  EXPECT_TRUE(grid.CheckFloorNull_Edge(1, 1));
  // Here (0, 1) means column 0 of row 1, the "F". The three calls after it step off the left side,
  // the top and the right side in turn.
  EXPECT_FALSE(grid.CheckFloorNull_Edge(0, 1));
  EXPECT_TRUE(grid.CheckFloorNull_Edge(-1, 0));
  EXPECT_TRUE(grid.CheckFloorNull_Edge(0, 2));
  EXPECT_TRUE(grid.CheckFloorNull_Edge(2, 0));
}

// The shade follows the parity of row + column: 0 and 2 are light, 1 is dark.
TEST(GridGenerationTest, FloorTilesAreACheckerboardAtTheirCells) {
  BoardFixture board(Board({"F F", "F F"}));
  const GridGeneration& grid = board.scene().gridGeneration();
  const FloorObj& light = *grid.floorObjArray().at(0, 0);
  EXPECT_EQ(light.floor.Key, "F");
  EXPECT_EQ(light.floor.Position, (Cell{0, 0}));
  EXPECT_EQ(SpriteOf(light.node), "floor_light");
  EXPECT_EQ(SpriteOf(grid.floorObjArray().at(0, 1)->node), "floor_dark");
  EXPECT_EQ(SpriteOf(grid.floorObjArray().at(1, 1)->node), "floor_light");
  EXPECT_EQ(light.node->position(), grid.GetPositionByRowCol(0, 0));
}

TEST(GridGenerationTest, FloorKeyMissingFromTheTableStopsTheBuild) {
  try {
    // "F" is a known key, so the message must name "Q" as the one that stopped the build.
    BoardFixture board(Board({"F Q"}));
    FAIL() << "the build went on";
  } catch (const sf::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"Q\""));
  }
}

TEST(GridGenerationTest, FullBoardBorderIsPlacedAroundTheCells) {
  BoardFixture board(Board({"F F F", "F F F", "F F F"}));
  const GridGeneration& grid = board.scene().gridGeneration();
  ASSERT_EQ(grid.edges().size(), 20u);
  const sf::Node* edges = grid.boardNode().FindChild("Edges");
  ASSERT_NE(edges, nullptr);
  // Each recorded edge has one node under "Edges", and the count is checked before a child is read
  // by index.
  ASSERT_EQ(edges->childCount(), grid.edges().size());
  // The first piece is the bottom-left corner.
  const sf::Node& corner = edges->child(0);
  EXPECT_EQ(corner.sprite()->key, "edge_outside_3");
  const sf::Vec3 centre = grid.GetPositionByRowCol(0, 0);
  // Half a cell, 0.38, left and down from the centre of cell (0, 0) is that cell's outer corner.
  EXPECT_FLOAT_EQ(corner.position().x, centre.x - 0.38f);
  EXPECT_FLOAT_EQ(corner.position().y, centre.y - 0.38f);
}

TEST(GridGenerationTest, GeometryAndFramingFollowTheLevelSize) {
  LevelSource level;
  level.floor.assign(9, "F F F F F F F F F");
  BoardFixture board(level);
  const GridGeneration& grid = board.scene().gridGeneration();
  // The columns are centred on x = 0. Nine columns span 8 steps of 0.76 = 6.08, so the outer
  // centres lie at -3.04 and 3.04. The rows climb the same 6.08, from -4.02 to 2.06.
  EXPECT_NEAR(grid.GetPositionByRowCol(0, 0).x, -3.04f, 1e-4f);
  EXPECT_NEAR(grid.GetPositionByRowCol(0, 0).y, -4.02f, 1e-4f);
  EXPECT_NEAR(grid.GetPositionByRowCol(8, 8).x, 3.04f, 1e-4f);
  EXPECT_NEAR(grid.GetPositionByRowCol(8, 8).y, 2.06f, 1e-4f);
  // For this board the value equals the y of the top row's centre.
  EXPECT_NEAR(grid.geometry().gridTotalHeight, 2.06f, 1e-4f);
  EXPECT_FLOAT_EQ(grid.geometry().viewHalfHeight, 7.77f);

  // A smaller board gets a smaller view, so the framing is worked out from the level and is not a
  // constant.
  BoardFixture small(Board({"F F F", "F F F"}));
  EXPECT_FLOAT_EQ(small.scene().gridGeneration().geometry().viewHalfHeight, 6.2f);
}

TEST(GridGenerationTest, GoalLineRunsAlongRowZeroOnlyInGoalTypeFour) {
  LevelSource level = Board({"F F F", "F F F"});
  level.type = 4;
  BoardFixture bringDown(level);
  const GridGeneration& grid = bringDown.scene().gridGeneration();
  const sf::Node* line = grid.boardNode().FindChild("GoalLine");
  ASSERT_NE(line, nullptr);
  // Fatal on a mismatch, since the loop reads one child for each of the three columns.
  ASSERT_EQ(line->childCount(), 3u);
  for (std::size_t column = 0; column < 3; ++column) {
    EXPECT_EQ(line->child(column).sprite()->key, "h_Wave");
    EXPECT_EQ(line->child(column).position(),
              grid.GetPositionByRowCol(0, static_cast<int>(column)));
  }

  // The same floor with the default goal type: the "GoalLine" node is missing altogether, not
  // merely empty.
  BoardFixture collect(Board({"F F F", "F F F"}));
  EXPECT_EQ(collect.scene().gridGeneration().boardNode().FindChild("GoalLine"), nullptr);
}

// Portals: an entrance at the top left; two exits of pair 1 on "W" floors along the bottom.
LevelSource PortalBoard() {
  LevelSource level;
  // Rows are written from the top, so the entrance "B#1" is cell (2, 0) and the exits are (0, 1)
  // and (0, 2). The exits need the "W" floor; an "A" on another floor is ignored.
  level.floor = {"F F F", "F F F", "F W W"};
  level.portal = {"B#1 N N", "N N N", "N A#1 A#1"};
  // Every cell has a candy except the two exits, which therefore start open.
  level.obj = {std::string(kCandy) + " " + kCandy + " " + kCandy,
               std::string(kCandy) + " " + kCandy + " " + kCandy,
               std::string(kCandy) + " " + kNoPiece + " " + kNoPiece};
  return level;
}

TEST(GridGenerationTest, PortalPairsAreRecordedInScanOrder) {
  BoardFixture board(PortalBoard());
  const GridGeneration& grid = board.scene().gridGeneration();
  // The order matters beyond this test: an entrance tries its exits in the order of this list, so
  // the leftmost open one wins.
  EXPECT_THAT(grid.portal_Dic_A().at(1), ElementsAre(Cell{0, 1}, Cell{0, 2}));
  EXPECT_THAT(grid.portal_Dic_B().at(1), ElementsAre(Cell{2, 0}));
  EXPECT_TRUE(grid.PD_portal_A_Build(0, 1));
  EXPECT_FALSE(grid.PD_portal_A_Build(2, 0));
  EXPECT_EQ(grid.portal_Data_B().at(2, 0), 1);
  // 0 stands for "no entrance here". This cell is an exit of pair 1, and exits are not recorded in
  // this grid.
  EXPECT_EQ(grid.portal_Data_B().at(0, 1), 0);
  const sf::Node* markers = grid.boardNode().FindChild("Portals");
  ASSERT_NE(markers, nullptr);
  EXPECT_EQ(markers->childCount(), 3u);
}

TEST(GridGenerationTest, EntranceSendsToTheFirstOpenExit) {
  BoardFixture board(PortalBoard());
  GridGeneration& grid = board.scene().gridGeneration();
  // A cell off the board, so a written exit can be told from an untouched argument.
  Cell exit{-1, -1};
  ASSERT_TRUE(grid.PD_IsPortal(2, 0, exit));
  EXPECT_EQ(exit, (Cell{0, 1}));
  ASSERT_NE(grid.boardNode().FindChild("PortalFx"), nullptr) << "the passage shows its effect";
  // The effect is temporary: its node must be gone after 30 steps.
  board.Step(30);
  EXPECT_EQ(grid.boardNode().FindChild("PortalFx"), nullptr);
  // PD_portal_B asks about the cell above its argument: from (1, 0) it finds the entrance at (2,
  // 0), while from (2, 0) it would look at row 3, which does not exist.
  EXPECT_TRUE(grid.PD_portal_B(1, 0));
  EXPECT_FALSE(grid.PD_portal_B(2, 0)) << "nothing above the top row";

  // A piece on the first exit closes it: the second takes over.
  Obj* piece = board.At({1, 1});
  // Dropping the piece from (1, 1) fills exit (0, 1), and nothing else about the portal changes.
  board.scene().objGeneration().MoveObj(*piece, 0, 1);
  EXPECT_FALSE(grid.PD_portal_A(0, 1));
  ASSERT_TRUE(grid.PD_IsPortal(2, 0, exit));
  EXPECT_EQ(exit, (Cell{0, 2}));

  // Both exits taken: no passage, and the exit argument is left alone.
  board.scene().objGeneration().MoveObj(*board.At({1, 2}), 0, 2);
  // The last lookup left {0, 2} here, so the marker value is restored before testing that a failed
  // lookup writes nothing.
  exit = {-1, -1};
  EXPECT_FALSE(grid.PD_IsPortal(2, 0, exit));
  // The entrance is still above this cell, but without an open exit it does not count.
  EXPECT_FALSE(grid.PD_portal_B(1, 0));
  EXPECT_EQ(exit, (Cell{-1, -1}));
}

TEST(GridGenerationTest, NonEntranceLeavesTheExitArgumentAlone) {
  BoardFixture board(PortalBoard());
  Cell exit{7, 7};
  // Tries a plain cell and then an exit: a passage works one way, so an exit cell is refused as a
  // start.
  EXPECT_FALSE(board.scene().gridGeneration().PD_IsPortal(1, 1, exit));
  EXPECT_FALSE(board.scene().gridGeneration().PD_IsPortal(0, 1, exit));
  EXPECT_EQ(exit, (Cell{7, 7}));
}

TEST(GridGenerationTest, ExitUnderATopBlockerIsClosedUntilTheBlockerGoes) {
  LevelSource level = PortalBoard();
  // Leaves the pair with a single exit; with a second one the entrance would simply send pieces
  // there.
  level.portal = {"B#1 N N", "N N N", "N A#1 N"};
  level.top = {"N N N", "N N N", "N B N"};
  BoardFixture board(level);
  GridGeneration& grid = board.scene().gridGeneration();
  Cell exit{-1, -1};
  EXPECT_FALSE(grid.PD_portal_A(0, 1));
  EXPECT_FALSE(grid.PD_IsPortal(2, 0, exit));
  // One hit destroys "B". The exit cell has no piece, so the blocker was all that closed it, and
  // the tests below see the change without a rebuild.
  board.scene().topGeneration().DesTopObj(0, 1, "");
  EXPECT_TRUE(grid.PD_portal_A(0, 1));
  EXPECT_TRUE(grid.PD_IsPortal(2, 0, exit));
  EXPECT_EQ(exit, (Cell{0, 1}));
}

TEST(GridGenerationTest, PortalTextDecidesExitsAndEntrances) {
  LevelSource level;
  // (1, 0) is both exit and entrance of pair 2; (1, 1) is an exit off a "W" floor: ignored.
  level.floor = {"W F", "F F"};
  // Cell (1, 0) is "AB#2", (1, 1) is "A#3" and (0, 1) is "B#3". Only (1, 0) has the "W" floor.
  level.portal = {"AB#2 A#3", "N B#3"};
  BoardFixture board(level);
  const GridGeneration& grid = board.scene().gridGeneration();
  EXPECT_TRUE(grid.PD_portal_A_Build(1, 0));
  EXPECT_EQ(grid.portal_Data_B().at(1, 0), 2);
  EXPECT_THAT(grid.portal_Dic_A().at(2), ElementsAre(Cell{1, 0}));
  EXPECT_THAT(grid.portal_Dic_B().at(2), ElementsAre(Cell{1, 0}));
  EXPECT_FALSE(grid.PD_portal_A_Build(1, 1));
  // The ignored exit leaves no entry at all for pair 3, so code that looks up a pair's exits must
  // allow for a missing key.
  EXPECT_EQ(grid.portal_Dic_A().count(3), 0u);
  // An entrance needs no special floor: this one is on "F" and is recorded even though its pair
  // has no exit.
  EXPECT_EQ(grid.portal_Data_B().at(0, 1), 3);
  EXPECT_EQ(grid.boardNode().FindChild("Portals")->childCount(), 3u);
}

TEST(GridGenerationTest, PortalWithoutAPairNumberStopsTheBuild) {
  // The three faults are a number that is not one, no "#" at all, and nothing after the "#".
  for (const char* text : {"A#x", "B", "B#"}) {
    LevelSource level;
    // The "W" floor matters for "A#x": it makes the cell a valid place for an exit, so the text
    // alone is at fault.
    level.floor = {"W F"};
    level.portal = {std::string(text) + " N"};
    EXPECT_THROW(BoardFixture{level}, sf::DataError) << text;
  }
}

TEST(GridGenerationTest, ExitRemembersPiecesAboveItsEntrancesThatCameOutOfIt) {
  BoardFixture board(PortalBoard());
  const GridGeneration& grid = board.scene().gridGeneration();
  EXPECT_FALSE(grid.PD_portal_B_UpObjCanDrop(0, 1));
  board.At({1, 0})->data.portalEnds = {{0, 2}};
  EXPECT_FALSE(grid.PD_portal_B_UpObjCanDrop(0, 1)) << "the piece is below the entrance";
  // The piece now stands on the entrance cell (2, 0) and lists two exits. The match with (0, 1) is
  // the second entry, so the whole list has to be searched.
  board.At({2, 0})->data.portalEnds = {{0, 2}, {0, 1}};
  EXPECT_TRUE(grid.PD_portal_B_UpObjCanDrop(0, 1));
  EXPECT_FALSE(grid.PD_portal_B_UpObjCanDrop(1, 1)) << "not an exit";
}

}  // namespace
}  // namespace sweetfall
