#include "engine/scene/transform2d.h"

#include <cmath>
#include <numbers>

namespace sf {

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Below this, a determinant is treated as zero: a node scaled to nothing has no inverse.
constexpr float kSingularDeterminant = 1e-12f;
}  // namespace

Transform2D Transform2D::FromParts(Vec2 position, float degrees, Vec2 scale) {
  const float radians = degrees * kDegreesToRadians;
  // Most nodes are not turned: sin(+-0) is +-0 and cos(+-0) is 1, exactly, without the calls.
  const bool turned = radians != 0.0f;
  const float cosine = turned ? std::cos(radians) : 1.0f;
  const float sine = turned ? std::sin(radians) : radians;
  return {cosine * scale.x, sine * scale.x, -sine * scale.y,
          cosine * scale.y, position.x,     position.y};
}

Transform2D Transform2D::operator*(const Transform2D& inner) const {
  return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
          a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Vec2 Transform2D::Apply(Vec2 point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

bool Transform2D::IsInvertible() const { return std::fabs(Determinant()) > kSingularDeterminant; }

Transform2D Transform2D::Inverse() const {
  const float inv = 1.0f / Determinant();
  const float ia = d * inv;
  const float ib = -b * inv;
  const float ic = -c * inv;
  const float id = a * inv;
  // The inverse linear part is applied to the negated translation, so the result maps (tx, ty)
  // back to the origin.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// atan2 gives -180 to 180, so a rotation of 350 reads back as -10.
float Transform2D::RotationDegrees() const { return std::atan2(b, a) / kDegreesToRadians; }

Vec2 Transform2D::AxisScale() const {
  const float sx = std::hypot(a, b);
  // The determinant carries the mirror sign: 90 degrees with scale (2, 3) gives 6 / 2 = 3. A
  // collapsed x axis would divide by zero, so the y length is used.
  return {sx, sx > 0.0f ? Determinant() / sx : std::hypot(c, d)};
}

}  // namespace sf
