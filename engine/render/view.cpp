/*
 * Converts points between world units and window pixels. Letterbox works out scale and offset, the
 * View constructor checks the camera and content size and folds the scales into one factor, and
 * the two conversions apply that factor in opposite directions, flipping y.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <stdexcept>

namespace sf {

Camera2D Camera2D::Pixels(Vec2 contentSize) { return {{0.0f, 0.0f}, contentSize.y * 0.5f}; }

ScreenFit ScreenFit::Letterbox(Vec2 contentSize, Vec2 outputSize) {
  ScreenFit fit;
  fit.contentSize = contentSize;
  if (contentSize.x <= 0.0f || contentSize.y <= 0.0f || outputSize.x <= 0.0f ||
      outputSize.y <= 0.0f) {
    fit.scale = 0.0f;
    return fit;
  }
  // The tighter side decides: 720 x 1280 in a 1080 x 1280 window gives min(1.5, 1) = 1, so
  // offset.x is (1080 - 720) / 2 = 180 and offset.y is 0.
  fit.scale = std::min(outputSize.x / contentSize.x, outputSize.y / contentSize.y);
  fit.offset = {(outputSize.x - contentSize.x * fit.scale) * 0.5f,
                (outputSize.y - contentSize.y * fit.scale) * 0.5f};
  return fit;
}

PixelRect ScreenFit::viewport() const {
  return {offset.x, offset.y, contentSize.x * scale, contentSize.y * scale};
}

View::View(Camera2D camera, ScreenFit fit) : camera_(camera), fit_(fit) {
  // The negated comparison also rejects NaN, which "<= 0" would let through.
  if (!(camera_.halfHeight > 0.0f)) {
    throw std::invalid_argument("View: the camera's half-height must be positive");
  }
  if (!(fit_.contentSize.x > 0.0f && fit_.contentSize.y > 0.0f)) {
    throw std::invalid_argument("View: the content area is empty");
  }
  pixelsPerUnit_ = fit_.contentSize.y / (2.0f * camera_.halfHeight) * fit_.scale;
}

Vec2 View::WorldToScreen(Vec2 world) const {
  const PixelRect area = fit_.viewport();
  return {area.x + area.width * 0.5f + (world.x - camera_.centre.x) * pixelsPerUnit_,
          area.y + area.height * 0.5f - (world.y - camera_.centre.y) * pixelsPerUnit_};
}

Vec2 View::ScreenToWorld(Vec2 screen) const {
  // The constructor accepts a fit with scale 0, so the divisions below need this guard.
  if (pixelsPerUnit_ <= 0.0f) return camera_.centre;
  const PixelRect area = fit_.viewport();
  return {camera_.centre.x + (screen.x - area.x - area.width * 0.5f) / pixelsPerUnit_,
          camera_.centre.y - (screen.y - area.y - area.height * 0.5f) / pixelsPerUnit_};
}

}  // namespace sf
