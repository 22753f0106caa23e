#pragma once
// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Nodes compose theirs down the
// tree (translate, then rotate about z, then scale), so a world transform may carry shear when a
// rotated parent scales its child unevenly; the decomposition helpers give what a sprite renderer
// without shear can draw.

#include "engine/scene/vec.h"

namespace sf {

struct Transform2D {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  // Translation by `position`, then rotation by `degrees` counter-clockwise, then `scale`.
  static Transform2D FromParts(Vec2 position, float degrees, Vec2 scale);

  // The transform that applies `inner` first and then this one.
  Transform2D operator*(const Transform2D& inner) const;
  Vec2 Apply(Vec2 point) const;
  float Determinant() const { return a * d - b * c; }
  // Whether the transform can be undone; a zero scale on either axis makes it singular.
  bool IsInvertible() const;
  // Only meaningful when IsInvertible().
  Transform2D Inverse() const;

  // Rotation in degrees of the x axis, and the lengths the axes are scaled by (y negative when
  // the transform mirrors).
  float RotationDegrees() const;
  Vec2 AxisScale() const;
};

}  // namespace sf
