#pragma once
// Where the board lies in the world: the cell spacing, the downward shift of the whole board,
// the stacking height used when new pieces enter above a column, and the camera framing that
// fits the board on screen. One BoardGeometry belongs to the grid of one game scene; the level
// loader updates it through the board hooks as soon as the board size is known.

#include "engine/render/view.h"
#include "engine/scene/vec.h"
#include "game/level/size.h"

namespace sweetfall {

class BoardGeometry {
 public:
  // Distance between neighbouring cell centres, in world units.
  float gridSize = 0.76f;
  // Distance between the centres of cells (0, 0) and (0, 1); recomputed by SetGridTotalHeight.
  float gridGap = 0.76f;
  // Downward shift of the whole board.
  float hight = 1.32f;
  // gridSize * (height - 1) + height * (-0.3) - hight for the current board height.
  float gridTotalHeight = 0.0f;
  // Half the height of the camera's view, chosen so the board fits (SetBoardFraming).
  float viewHalfHeight = 6.2f;
  // Where the camera looks (y; x is 0), chosen so the board shows centred in the band of the
  // screen between the level's top bar and its booster row (SetBoardFraming).
  float viewCentreY = 0.0f;

  // The screen row, in content pixels from the centre (y up), that the board's middle shows on:
  // halfway between the lowest plate of the top bar and the top of the booster row.
  static constexpr float kBoardMiddleOnScreen = -10.0f;
  static constexpr float kScreenHeightPixels = 1280.0f;

  // Columns are centred on x = 0; row 0 is the lowest row on screen; z is 0.
  sf::Vec3 GetPositionByRowCol(int row, int column, Size board) const;

  void SetGridTotalHeight(int height);
  // 7.77 when either side is 8 or more, else 6.77 when either side is 7, else 6.2; and the
  // camera's centre that puts the board's middle on kBoardMiddleOnScreen.
  void SetBoardFraming(Size board);
  // The camera the board is seen through.
  sf::Camera2D Camera() const { return {{0.0f, viewCentreY}, viewHalfHeight}; }
};

}  // namespace sweetfall
