/*
 * Lists the cells of a collectible's block and computes the offset that centres its picture on
 * that block. Both functions switch on the same count and direction, so a shape changed in one
 * needs the matching change in the other.
 */
#include "game/level/collect_shape.h"

namespace sweetfall {
namespace {

constexpr int kUpright = 1;

}  // namespace

std::vector<Cell> CollectShapeCells(Cell anchor, int count, int direction) {
  const int r = anchor.row;
  const int c = anchor.column;
  switch (count) {
    case 2:
      if (direction == kUpright) return {{r, c}, {r - 1, c}};
      return {{r, c}, {r, c + 1}};
    case 4:
      return {{r, c}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}};
    case 6:
      if (direction == kUpright) {
        return {{r, c}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}, {r - 2, c}, {r - 2, c + 1}};
      }
      // The third column follows the finished 2 x 2 part, so this order is not row by row.
      return {{r, c}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}, {r, c + 2}, {r - 1, c + 2}};
    case 9:
      return {{r, c},         {r, c + 1}, {r, c + 2},     {r - 1, c},    {r - 1, c + 1},
              {r - 1, c + 2}, {r - 2, c}, {r - 2, c + 1}, {r - 2, c + 2}};
    default:
      return {{r, c}};
  }
}

sf::Vec3 CollectPictureOffset(int count, int direction, float gridSize) {
  const float g = gridSize;
  switch (count) {
    case 2:
      return direction == kUpright ? sf::Vec3{0.0f, -g / 2, 0.0f} : sf::Vec3{g / 2, 0.0f, 0.0f};
    case 4:
      return {g / 2, -g / 2, 0.0f};
    case 6:
      // Upright is three rows by two columns: with gridSize 10 the block's centre lies 5 right of
      // and 10 below the anchor.
      return direction == kUpright ? sf::Vec3{g / 2, -g, 0.0f} : sf::Vec3{g, -g / 2, 0.0f};
    case 9:
      return {g, -g, 0.0f};
    default:
      return {};
  }
}

}  // namespace sweetfall
