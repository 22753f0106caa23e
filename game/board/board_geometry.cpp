/*
 * Maps cells to world positions and derives the cell gap, stacking height and camera framing from
 * them; the setters store results computed from gridSize and hight, which go stale if those
 * change.
 */
#include "game/board/board_geometry.h"

#include <algorithm>

namespace sweetfall {

sf::Vec3 BoardGeometry::GetPositionByRowCol(int row, int column, Size board) const {
  // Centres are symmetric about x = 0: with width 8 and gridSize 0.76, columns 0 and 7 lie at
  // -2.66 and 2.66.
  const float x = gridSize * static_cast<float>(column + 1) -
                  static_cast<float>(board.width) * 0.5f * gridSize - 0.5f * gridSize;
  const float y =
      gridSize * static_cast<float>(row) - 0.3f * static_cast<float>(board.height) - hight;
  return {x, y, 0.0f};
}

void BoardGeometry::SetGridTotalHeight(int height) {
  gridTotalHeight =
      gridSize * static_cast<float>(height - 1) + static_cast<float>(height) * -0.3f - hight;
  // Any width gives the same spacing between two neighbouring cells of a row.
  const Size anyBoard{1, height};
  gridGap = GetPositionByRowCol(0, 1, anyBoard).x - GetPositionByRowCol(0, 0, anyBoard).x;
}

void BoardGeometry::SetBoardFraming(Size board) {
  const int side = std::max(board.width, board.height);
  if (side >= 8) {
    viewHalfHeight = 7.77f;
  } else if (side == 7) {
    viewHalfHeight = 6.77f;
  } else {
    viewHalfHeight = 6.2f;
  }
  const float middle = 0.5f * (GetPositionByRowCol(0, 0, board).y +
                               GetPositionByRowCol(board.height - 1, 0, board).y);
  const float worldPerPixel = 2.0f * viewHalfHeight / kScreenHeightPixels;
  // The screen offset is negative, so the camera looks above the board's middle: for 8 x 8 the
  // middle is -1.06 and the centre about -0.94.
  viewCentreY = middle - kBoardMiddleOnScreen * worldPerPixel;
}

}  // namespace sweetfall
