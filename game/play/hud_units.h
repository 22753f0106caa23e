#pragma once
// Content pixels on the board layer. The level's own interface (goal display, pause menu,
// booster buttons) is laid out like the panels, in content pixels of the 720 x 1280 screen
// (origin at its centre, y up), but it lives in the scene's tree and is drawn with the board
// camera: a picture shows at its picture size times gridSize / 128 world units, and a label's
// fontSize counts in picture pixels the same way, while positions are plain world units.
//
// A group node scaled by GroupScale() shows its contents at one picture pixel per content pixel:
// inside it, pictures at scale 1 show at their picture size on screen, a label's fontSize is its
// height in content pixels, and At(x, y) is the local position x, y content pixels from the
// group's origin. A group placed at World(0, 0), the screen's centre, thus lays its children out
// on the screen's content pixels directly.
//
// Holds the scene's board geometry, which must outlive it. GroupScale() and World() follow the
// framing the board has when they are called; the framing is known once the board is built.

#include "engine/scene/vec.h"
#include "game/board/board_geometry.h"

namespace sweetfall {

class HudUnits {
 public:
  static constexpr float kContentWidth = 720.0f;
  static constexpr float kContentHeight = 1280.0f;
  // The art's scale: picture pixels per board cell.
  static constexpr float kPicturePixelsPerCell = 128.0f;

  explicit HudUnits(const BoardGeometry& geometry) : geometry_(&geometry) {}

  // Local position, inside a group scaled by GroupScale(), of the point x, y content pixels from
  // the group's origin (or, under a node scaled by f inside it, x * f, y * f content pixels).
  sf::Vec3 At(float x, float y) const { return {x * PictureUnit(), y * PictureUnit(), 0.0f}; }
  sf::Vec2 Span(float width, float height) const {
    return {width * PictureUnit(), height * PictureUnit()};
  }
  // The scale of a group whose contents are laid out in content pixels.
  float GroupScale() const { return WorldPerContentPixel() / PictureUnit(); }
  // The world position of the screen's content pixel x, y.
  sf::Vec3 World(float x, float y) const {
    return {x * WorldPerContentPixel(), geometry_->viewCentreY + y * WorldPerContentPixel(), 0.0f};
  }

 private:
  float PictureUnit() const { return geometry_->gridSize / kPicturePixelsPerCell; }
  float WorldPerContentPixel() const { return 2.0f * geometry_->viewHalfHeight / kContentHeight; }

  const BoardGeometry* geometry_;
};

}  // namespace sweetfall
