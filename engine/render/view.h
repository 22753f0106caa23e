#pragma once
// How world points reach the window: a 2-D camera frames part of the world, the frame is drawn
// into a content area of fixed design size (720 x 1280 by default), and the content area is
// scaled uniformly to fit the window, centred, with bars on the two sides that are left over.
//
// World coordinates have y up; content and screen (window) pixels have y down, origin at the
// top left, as SDL gives them. Everything here is plain arithmetic on values: no SDL, so the
// game's controller can convert touches in headless tests too.

#include "engine/scene/vec.h"

namespace sf {

// A camera looking at `centre`, showing `halfHeight` world units above and below it; the width it
// shows follows from the content area's proportions. `halfHeight` must be positive.
struct Camera2D {
  Vec2 centre;
  float halfHeight = 1.0f;

  // One world unit per content pixel, the origin in the middle of the content area, y up: the
  // camera of a layer laid out in pixels (interface panels).
  static Camera2D Pixels(Vec2 contentSize);
};

// A rectangle in pixels, origin at its top left.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// Where the content area sits in the window: content pixel p lands on screen at
// offset + p * scale.
struct ScreenFit {
  Vec2 contentSize{720.0f, 1280.0f};
  float scale = 1.0f;
  Vec2 offset;

  // The largest uniform scale that fits `contentSize` into `outputSize`, centred. An empty
  // output (a minimised window) gives scale 0: nothing is visible.
  static ScreenFit Letterbox(Vec2 contentSize, Vec2 outputSize);

  // The content area in screen pixels.
  PixelRect viewport() const;
};

// A camera seen through a screen fit: the whole mapping between world and screen.
class View {
 public:
  // Throws std::invalid_argument when the camera's half-height is not positive or the content
  // area is empty.
  View(Camera2D camera, ScreenFit fit);

  const Camera2D& camera() const { return camera_; }
  const ScreenFit& fit() const { return fit_; }

  // Screen pixels per world unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 WorldToScreen(Vec2 world) const;
  // Meaningless (returns the camera centre) while the window shows nothing (scale 0).
  Vec2 ScreenToWorld(Vec2 screen) const;

 private:
  Camera2D camera_;
  ScreenFit fit_;
  float pixelsPerUnit_;
};

}  // namespace sf
