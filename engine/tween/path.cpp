/*
 * The constructor walks the segments once and adds up chord lengths into a table that starts at 0.
 * At() turns a fraction into a distance, searches the table for the sample interval holding it,
 * and converts that back to a segment and a parameter for SegmentPoint(). Both directions rely on
 * the same samples per segment, and the table can be filled only once points_ and type_ are set.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sf {

namespace {

constexpr std::size_t kCurveSamples = 24;

double Distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                   static_cast<double>(d.z) * d.z);
}

Vec3 Lerp(Vec3 a, Vec3 b, double u) { return a + (b - a) * static_cast<float>(u); }

// Uniform Catmull-Rom between p1 and p2, with p0 and p3 the points before and after.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, double u) {
  const auto axis = [u](float a, float b, float c, float d) {
    const double u2 = u * u;
    const double u3 = u2 * u;
    return static_cast<float>(0.5 *
                              (2.0 * b + (-a + c) * u + (2.0 * a - 5.0 * b + 4.0 * c - d) * u2 +
                               (-a + 3.0 * b - 3.0 * c + d) * u3));
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

Path::Path(std::vector<Vec3> points, PathType type) : points_(std::move(points)), type_(type) {
  if (points_.empty()) throw std::invalid_argument("Path: no points");
  const std::size_t samples = samplesPerSegment();
  // One entry for the start plus one per sample: 3 points give 2 * 24 + 1 = 49 on a curve, 3 on a
  // linear path.
  cumulative_.reserve((points_.size() - 1) * samples + 1);
  cumulative_.push_back(0.0);
  for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    Vec3 previous = points_[segment];
    for (std::size_t k = 1; k <= samples; ++k) {
      const double u = static_cast<double>(k) / static_cast<double>(samples);
      const Vec3 next = SegmentPoint(segment, u);
      cumulative_.push_back(cumulative_.back() + Distance(previous, next));
      previous = next;
    }
  }
}

std::size_t Path::samplesPerSegment() const {
  return type_ == PathType::Linear ? 1 : kCurveSamples;
}

Vec3 Path::SegmentPoint(std::size_t segment, double u) const {
  const Vec3 p1 = points_[segment];
  const Vec3 p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return Lerp(p1, p2, u);
  // With only two points both outer neighbours are mirrored, which makes the curve a straight
  // line.
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
  const Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 + (p2 - p1);
  return CatmullRom(p0, p1, p2, p3, u);
}

Vec3 Path::At(double fraction) const {
  if (points_.size() == 1 || length() <= 0.0) return points_.front();
  const double target = std::clamp(fraction, 0.0, 1.0) * length();
  // The first sample at or beyond the target; the target lies between it and the one before.
  const auto it = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), target);
  if (it == cumulative_.end()) return points_.back();
  const std::size_t sample = static_cast<std::size_t>(it - cumulative_.begin());
  const double before = *(it - 1);
  // The two lengths are equal only when the target is 0 and the first step has no length; 1.0
  // avoids 0 / 0.
  const double within = *it > before ? (target - before) / (*it - before) : 1.0;
  const std::size_t samples = samplesPerSegment();
  // On a curve, sample 30 gives segment 29 / 24 = 1 and step 5. Subtracting 1 keeps sample 24, the
  // end of segment 0, in that segment.
  const std::size_t segment = (sample - 1) / samples;
  const double stepInSegment = static_cast<double>((sample - 1) % samples) + within;
  return SegmentPoint(segment, stepInSegment / static_cast<double>(samples));
}

double Path::FractionAtPoint(std::size_t index) const {
  // Without length every index gives 0; otherwise at() throws std::out_of_range past the last
  // point.
  if (length() <= 0.0) return 0.0;
  return cumulative_.at(index * samplesPerSegment()) / length();
}

}  // namespace sf
