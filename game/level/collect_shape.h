#pragma once
// The block of cells a collectible covers and where its picture sits. The anchor is the block's
// upper-left cell; the block extends to lower rows and to the right.

#include <vector>

#include "engine/scene/vec.h"
#include "game/level/cell.h"

namespace sweetfall {

// The covered cells in their stored order, for a collectible of `count` cells (1, 2, 4, 6 or 9;
// any other count covers only the anchor) and `direction` (1 = the upright form of the 2- and
// 6-cell shapes).
std::vector<Cell> CollectShapeCells(Cell anchor, int count, int direction);

// The picture's offset from the anchor cell's centre, for cells `gridSize` apart.
sf::Vec3 CollectPictureOffset(int count, int direction, float gridSize);

}  // namespace sweetfall
