// Where cells lie in the world and how the camera frames boards of each size.

#include "game/board/board_geometry.h"

#include <gtest/gtest.h>

namespace sweetfall {
namespace {

constexpr float kTolerance = 1e-4f;

// x is (column - (width - 1) / 2) * 0.76 and y is row * 0.76 - 0.3 * height - 1.32, with row 0
// lowest. Row 8 of 9 gives 6.08 - 2.7 - 1.32 = 2.06.
TEST(BoardGeometryTest, NineByNineBoardIsCentredOnColumnsAndShiftedDown) {
  BoardGeometry geometry;
  const Size board{9, 9};
  const struct {
    int row, column;
    float x, y;
  } cases[] = {
      {0, 0, -3.04f, -4.02f}, {8, 8, 3.04f, 2.06f}, {4, 4, 0.0f, -0.98f}, {0, 8, 3.04f, -4.02f}};
  for (const auto& c : cases) {
    const sf::Vec3 centre = geometry.GetPositionByRowCol(c.row, c.column, board);
    EXPECT_NEAR(centre.x, c.x, kTolerance) << c.row << ", " << c.column;
    EXPECT_NEAR(centre.y, c.y, kTolerance) << c.row << ", " << c.column;
    EXPECT_EQ(centre.z, 0.0f);
  }
}

// With two columns the middle falls between them, half a cell of 0.76 to either side.
TEST(BoardGeometryTest, EvenWidthPutsColumnBordersOnTheAxis) {
  const BoardGeometry geometry;
  EXPECT_NEAR(geometry.GetPositionByRowCol(0, 0, {2, 3}).x, -0.38f, kTolerance);
  EXPECT_NEAR(geometry.GetPositionByRowCol(0, 1, {2, 3}).x, 0.38f, kTolerance);
}

TEST(BoardGeometryTest, TotalHeightAndGapFollowTheBoardHeight) {
  BoardGeometry geometry;
  // Cleared first, so that the check below shows that the call sets the gap.
  geometry.gridGap = 0.0f;
  geometry.SetGridTotalHeight(9);
  EXPECT_NEAR(geometry.gridTotalHeight, 0.76f * 8 - 0.3f * 9 - 1.32f, kTolerance);
  // The total height is a position, not a distance: the y of the top row's centre.
  EXPECT_NEAR(geometry.gridTotalHeight, geometry.GetPositionByRowCol(8, 0, {9, 9}).y, kTolerance);
  EXPECT_NEAR(geometry.gridGap, geometry.gridSize, kTolerance);
  geometry.SetGridTotalHeight(1);
  EXPECT_NEAR(geometry.gridTotalHeight, -0.3f - 1.32f, kTolerance);
}

TEST(BoardGeometryTest, FramingGrowsWithTheLongerSide) {
  // In these cases a longer side of up to 6 gives 6.2, 7 gives 6.77, and 8 or 9 gives 7.77,
  // whichever way the board is turned.
  const struct {
    Size board;
    float halfHeight;
  } cases[] = {{{8, 3}, 7.77f}, {{3, 8}, 7.77f}, {{9, 7}, 7.77f}, {{7, 2}, 6.77f},
               {{2, 7}, 6.77f}, {{7, 7}, 6.77f}, {{6, 6}, 6.2f},  {{1, 1}, 6.2f}};
  for (const auto& c : cases) {
    BoardGeometry geometry;
    geometry.SetBoardFraming(c.board);
    EXPECT_FLOAT_EQ(geometry.viewHalfHeight, c.halfHeight)
        << c.board.width << " x " << c.board.height;
  }
}

}  // namespace
}  // namespace sweetfall
