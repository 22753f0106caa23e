// Collectibles: the cells they claim, the ice that holds them, and collecting one.

#include "game/board/collect_obj.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/board/down_generation.h"
#include "game/board/grid_generation.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LevelSource;

// A 5 x 6 board with `collect` written at the grid cell `anchor`, and an optional down layer.
LevelSource Board(Cell anchor, const std::string& collect, LevelSource::Rows down = {},
                  int goalType = 2) {
  // Each row text gives a cell one character and a separating space, top row first. The anchor {5,
  // 3} therefore lands in string 0 at offset 6, giving "N N N C4#0 N". The offset holds only while
  // the row is still all single characters, so one collectible is written per level.
  LevelSource level;
  level.type = goalType;
  level.floor.assign(6, "F F F F F");
  level.collect.assign(6, "N N N N N");
  std::string& row = level.collect[static_cast<std::size_t>(5 - anchor.row)];
  row.replace(static_cast<std::size_t>(anchor.column) * 2, 1, collect);
  level.down = std::move(down);
  return level;
}

// Scans from row 0 upwards and left to right, so the result is sorted by row, then column. Passing
// nullptr lists the unclaimed cells instead.
std::vector<Cell> ClaimedCells(BoardFixture& board, const CollectObj* collectible) {
  const Grid<CollectObj*>& cells = board.scene().gridGeneration().collectArray();
  std::vector<Cell> claimed;
  for (int row = 0; row < cells.rows(); ++row) {
    for (int column = 0; column < cells.columns(); ++column) {
      if (cells.at(row, column) == collectible) claimed.push_back({row, column});
    }
  }
  return claimed;
}

// The anchor is the top-left cell of a 2 x 2 block that extends right and down. pos() starts at
// the anchor row, while the scan starts at the lower row, so the same four cells are expected in
// two different orders.
TEST(CollectObjTest, BlockClaimsItsCellsAndPlacesItsPicture) {
  BoardFixture board(Board({5, 3}, "C4#0"));
  GridGeneration& grid = board.scene().gridGeneration();
  const CollectObj* collectible = grid.collectArray().at(5, 3);
  ASSERT_NE(collectible, nullptr);
  EXPECT_EQ(collectible->ice.Key, "C4");
  EXPECT_EQ(collectible->ice.i_Num, 4);
  EXPECT_EQ(collectible->ice.imgIndex, 3);
  EXPECT_THAT(collectible->pos(), ElementsAre(Cell{5, 3}, Cell{5, 4}, Cell{4, 3}, Cell{4, 4}));
  EXPECT_THAT(ClaimedCells(board, collectible),
              ElementsAre(Cell{4, 3}, Cell{4, 4}, Cell{5, 3}, Cell{5, 4}));
  EXPECT_EQ(collectible->node->position(), grid.GetPositionByRowCol(5, 3));
  EXPECT_EQ(collectible->img->sprite()->key, "collect_3");
  // Cells are 0.76 apart, so half a cell right and down from the anchor is the centre of the 2 x 2
  // block.
  EXPECT_FLOAT_EQ(collectible->img->position().x, 0.38f);
  EXPECT_FLOAT_EQ(collectible->img->position().y, -0.38f);
}

// With "#1" instead of "#0" the cell is no anchor, so all 5 x 6 = 30 cells stay null.
TEST(CollectObjTest, OnlyAnchorCellsCreateCollectibles) {
  BoardFixture board(Board({5, 3}, "C4#1"));
  EXPECT_EQ(ClaimedCells(board, nullptr).size(), 30u) << "no cell is claimed";
}

TEST(CollectObjTest, UnknownKeyIsRefusedBeforeTheBoardIsBuilt) {
  try {
    // The fixture builds the board in its constructor, so the error must come from this line;
    // reaching FAIL means none was thrown.
    BoardFixture board(Board({2, 2}, "ZZ#0"));
    FAIL() << "the build went on";
  } catch (const sf::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("collect cell [2, 2] names \"ZZ\", which has no row in "
                                        "DataGameCollect"));
  }
}

TEST(CollectObjTest, BlockReachingOffTheBoardStopsTheBuild) {
  try {
    // Columns 3 and 4 fit, but the block's second row would be row -1.
    BoardFixture board(Board({0, 3}, "C4#0"));
    FAIL() << "the build went on";
  } catch (const sf::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("outside the board"));
  }
}

TEST(CollectObjTest, HeldWhileAnyCoveredCellHasIce) {
  // A 3 x 3 collectible whose last ice lies on its bottom-right cell, and jam elsewhere.
  BoardFixture board(
      Board({5, 1}, "C9#0",
            {"D N N N N", "N N N N N", "N N N ICE1 N", "N N N N N", "N N N N N", "N N N N N"}));
  // The block covers rows 5 to 3 and columns 1 to 3. ICE1 stands in the fourth row text from the
  // bottom, which is row 3, column 3: the corner farthest from the anchor.
  const CollectObj& collectible = *board.scene().gridGeneration().collectArray().at(5, 1);
  DownGeneration& down = board.scene().downGeneration();
  EXPECT_FALSE(collectible.PD_IsClear(down));
  ASSERT_TRUE(down.DesDownObj(3, 3));
  EXPECT_TRUE(collectible.PD_IsClear(down)) << "jam is not ice: it holds nothing";
}

TEST(CollectObjTest, CollectingSendsThePictureAndFreesTheCells) {
  BoardFixture board(Board({5, 3}, "C4#0"));
  GridGeneration& grid = board.scene().gridGeneration();
  // Taken before collecting, because the reference must show afterwards that the node is gone.
  const sf::NodeRef node = grid.collectArray().at(5, 3)->node;
  // Drops the sounds made so far, so the exact comparison below sees only those of the collecting.
  board.app().TakeSounds();
  // Hits the corner opposite the anchor: any one of the covered cells stands for the whole block.
  grid.DesCollectObj(4, 4);
  EXPECT_EQ(board.app().TakeSounds(), (std::vector<std::string>{"obj_animal_out"}));
  ASSERT_EQ(board.goals().icons.size(), 1u);
  const auto& icon = board.goals().icons[0];
  EXPECT_EQ(icon.goalType, LevelsType::_2);
  EXPECT_EQ(icon.sprite, "collect_3");
  // The icon must start from the centre of the picture, not from the centre of the anchor cell.
  const sf::Vec3 anchor = grid.GetPositionByRowCol(5, 3);
  EXPECT_FLOAT_EQ(icon.worldPosition.x, anchor.x + 0.38f);
  EXPECT_FLOAT_EQ(icon.worldPosition.y, anchor.y - 0.38f);
  EXPECT_EQ(ClaimedCells(board, nullptr).size(), 30u) << "every cell is free";
  EXPECT_FALSE(node);
  grid.DesCollectObj(4, 4);
  EXPECT_EQ(board.goals().icons.size(), 1u) << "nothing left to collect";
}

TEST(CollectObjTest, CollectingInAnotherGoalTypeSendsNoIcon) {
  // "C1" covers just its own cell. In goal type 8 it still leaves the board, but the goal display
  // gets nothing.
  BoardFixture board(Board({2, 2}, "C1#0", {}, 8));
  board.scene().gridGeneration().DesCollectObj(2, 2);
  EXPECT_TRUE(board.goals().icons.empty());
  EXPECT_EQ(board.scene().gridGeneration().collectArray().at(2, 2), nullptr);
}

}  // namespace
}  // namespace sweetfall
