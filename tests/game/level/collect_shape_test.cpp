// The cells a collectible covers and where its picture sits, for every shape.

#include "game/level/collect_shape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace sweetfall {
namespace {

TEST(CollectShapeTest, ShapesListTheirCellsInStoredOrder) {
  // The anchor is the corner with the highest first and lowest second coordinate. Shapes grow from
  // it to lower first and higher second values, so 6 cells in direction 1 reach {3, 4}.
  const Cell anchor{5, 3};
  const struct {
    int count, direction;
    std::vector<Cell> cells;
  } cases[] = {
      {1, 0, {{5, 3}}},
      {2, 1, {{5, 3}, {4, 3}}},
      {2, 0, {{5, 3}, {5, 4}}},
      {4, 0, {{5, 3}, {5, 4}, {4, 3}, {4, 4}}},
      {4, 1, {{5, 3}, {5, 4}, {4, 3}, {4, 4}}},
      {6, 1, {{5, 3}, {5, 4}, {4, 3}, {4, 4}, {3, 3}, {3, 4}}},
      {6, 0, {{5, 3}, {5, 4}, {4, 3}, {4, 4}, {5, 5}, {4, 5}}},
      {9, 0, {{5, 3}, {5, 4}, {5, 5}, {4, 3}, {4, 4}, {4, 5}, {3, 3}, {3, 4}, {3, 5}}},
      // Counts the table does not know cover only the anchor.
      {3, 0, {{5, 3}}},
      {0, 1, {{5, 3}}},
  };
  for (const auto& c : cases) {
    // Comparing vectors also compares the order of the cells, not just which ones are covered.
    EXPECT_EQ(CollectShapeCells(anchor, c.count, c.direction), c.cells)
        << c.count << " cells, direction " << c.direction;
  }
}

TEST(CollectShapeTest, PictureSitsOnTheMiddleOfTheBlock) {
  // Distance between neighbouring cells.
  const float g = 0.76f;
  // The offset runs from the anchor to the centre of the block. Six cells in direction 1 are two
  // wide and three high, so the centre is g/2 to the right and g down.
  const struct {
    int count, direction;
    float x, y;
  } cases[] = {{1, 0, 0, 0},      {2, 1, 0, -g / 2}, {2, 0, g / 2, 0}, {4, 1, g / 2, -g / 2},
               {6, 1, g / 2, -g}, {6, 0, g, -g / 2}, {9, 0, g, -g},    {3, 0, 0, 0}};
  for (const auto& c : cases) {
    const sf::Vec3 offset = CollectPictureOffset(c.count, c.direction, g);
    EXPECT_FLOAT_EQ(offset.x, c.x) << c.count << " cells, direction " << c.direction;
    EXPECT_FLOAT_EQ(offset.y, c.y) << c.count << " cells, direction " << c.direction;
  }
}

}  // namespace
}  // namespace sweetfall
