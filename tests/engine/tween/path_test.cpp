/*
 * Tests that a Path maps a fraction of its length, not of its point count, to a position. The
 * cases go from straight segments through a Catmull-Rom curve to paths without length, and compare
 * positions component by component within a small tolerance.
 */
#include "engine/tween/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace sf {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Path, LinearPathIsWalkedAtConstantSpeed) {
  // Segments of length 1 and 3.
  const Path path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
  EXPECT_DOUBLE_EQ(path.length(), 4.0);
  ExpectNear(path.At(0.0), {0, 0, 0});
  // 0.125 of length 4 is 0.5, half way along the first segment. Likewise 0.5 is 2 units, which is
  // 1 unit up the second.
  ExpectNear(path.At(0.125), {0.5f, 0, 0});
  ExpectNear(path.At(0.25), {1, 0, 0});
  ExpectNear(path.At(0.5), {1, 1, 0});
  ExpectNear(path.At(1.0), {1, 3, 0});
  ExpectNear(path.At(2.0), {1, 3, 0});
  EXPECT_DOUBLE_EQ(path.FractionAtPoint(1), 0.25);
}

TEST(Path, CatmullRomPassesThroughEveryPointSmoothly) {
  const Path path({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}}, PathType::CatmullRom);
  for (std::size_t i = 0; i < path.points().size(); ++i) {
    ExpectNear(path.At(path.FractionAtPoint(i)), path.points()[i]);
  }
  // A curve through these points is longer than the straight segments between them.
  const Path straight(path.points(), PathType::Linear);
  EXPECT_GT(path.length(), straight.length());
  // Constant speed: equal steps of the fraction cover (nearly) equal distances.
  const auto distance = [](Vec3 a, Vec3 b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); };
  const double step = path.length() / 50.0;
  for (int k = 0; k < 50; ++k) {
    // A chord is slightly shorter than the arc it spans, so the distances match the step only
    // within 2 percent.
    EXPECT_NEAR(distance(path.At(k / 50.0), path.At((k + 1) / 50.0)), step, step * 0.02) << k;
  }
}

TEST(Path, DegeneratePathsStayAtTheirPoint) {
  const Path single({{2, 3, 0}}, PathType::CatmullRom);
  ExpectNear(single.At(0.5), {2, 3, 0});
  const Path repeated({{1, 1, 1}, {1, 1, 1}}, PathType::Linear);
  ExpectNear(repeated.At(0.7), {1, 1, 1});
  // Dividing by the zero length would give NaN; 0 is expected instead.
  EXPECT_DOUBLE_EQ(repeated.FractionAtPoint(1), 0.0);
  EXPECT_THROW(Path({}, PathType::Linear), std::invalid_argument);
}

}  // namespace
}  // namespace sf
