#pragma once
// A path through a list of points, walked at constant speed: At(f) is the point a fraction f of
// the path's length along it. Linear paths are straight segments; Catmull-Rom paths are a smooth
// curve that passes through every point (uniform Catmull-Rom, with the ends extended by
// mirroring the neighbouring point). Curve lengths are measured on a fixed number of samples per
// segment.

#include <cstddef>
#include <vector>

#include "engine/scene/vec.h"

namespace sf {

enum class PathType { Linear, CatmullRom };

class Path {
 public:
  // `points` must not be empty (std::invalid_argument).
  Path(std::vector<Vec3> points, PathType type);

  Vec3 At(double fraction) const;
  double length() const { return cumulative_.back(); }
  // The fraction of the length at which the path passes points()[index].
  double FractionAtPoint(std::size_t index) const;
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 SegmentPoint(std::size_t segment, double u) const;
  std::size_t samplesPerSegment() const;

  std::vector<Vec3> points_;
  PathType type_;
  // Length walked up to each sample; samples run along the segments in order, the first at the
  // path's start.
  std::vector<double> cumulative_;
};

}  // namespace sf
