/*
 * Builds outlines from cairo arcs, from curves around given corners or from closely sampled
 * formulas. Each shape begins its own subpath, so several can be collected in one path without
 * stray lines between them. Where a transform helps, it is undone before returning; the points
 * already added keep their place, and a later stroke has an even width. The two corner functions
 * only compute points, meant for something like RoundedPolygonPath to draw. Since y grows
 * downward, an angle of -kPi / 2 points up.
 */
#include "tools/art/shape_paths.h"

#include <algorithm>
#include <cmath>

namespace sweetfall::art {

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_close_path(cr);
}

// The values are copied into the builder, so it can be kept and run after this call has returned.
PathFn CircleShape(double cx, double cy, double radius) {
  return [=](cairo_t* cr) { CirclePath(cr, cx, cy, radius); };
}

void EllipsePath(cairo_t* cr, Box box) {
  cairo_save(cr);
  cairo_translate(cr, box.cx(), box.cy());
  // Stretches a unit circle to the box. Width and height must not be zero, because cairo puts the
  // context into an error state on a zero scale.
  cairo_scale(cr, box.w / 2, box.h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, Box b, double radius) {
  // Keeps the corners from overlapping: a 100 x 20 box with radius 30 gets 10 and so has fully
  // round ends. cairo_arc adds the straight sides itself, joining each arc to the one before.
  const double r = std::min({radius, b.w / 2, b.h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
  cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
  cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
  cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

PathFn RoundedRectShape(Box box, double radius) {
  return [=](cairo_t* cr) { RoundedRectPath(cr, box, radius); };
}

namespace {

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point Toward(Point from, Point to, double distance) {
  const double length = Distance(from, to);
  // Coinciding points have no direction, and this also avoids a division by zero.
  if (length <= 0) return from;
  return {from.x + (to.x - from.x) * distance / length,
          from.y + (to.y - from.y) * distance / length};
}

}  // namespace

void RoundedPolygonPath(cairo_t* cr, const std::vector<Point>& corners, double radius) {
  const std::size_t n = corners.size();
  if (n < 3) return;
  // Each corner is cut back along both edges and bridged by a cubic whose handles point at the
  // corner, which rounds convex and concave corners alike.
  constexpr double kHandle = 0.55;
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    const Point prev = corners[(i + n - 1) % n];
    const Point here = corners[i];
    const Point next = corners[(i + 1) % n];
    // At most half of an edge goes to each of its corners. An edge of 10 with radius 8 is cut by 5
    // from both ends, so the curves meet in the middle instead of crossing.
    const double cut = std::min({radius, Distance(here, prev) / 2, Distance(here, next) / 2});
    const Point in = Toward(here, prev, cut);
    const Point out = Toward(here, next, cut);
    const Point handleIn = Toward(in, here, cut * kHandle);
    const Point handleOut = Toward(out, here, cut * kHandle);
    if (i == 0) {
      cairo_move_to(cr, in.x, in.y);
    } else {
      cairo_line_to(cr, in.x, in.y);
    }
    cairo_curve_to(cr, handleIn.x, handleIn.y, handleOut.x, handleOut.y, out.x, out.y);
  }
  cairo_close_path(cr);
}

std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int points,
                               double turn) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and dips alternate, giving twice `points` corners; a five-pointed star steps by 36
    // degrees.
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = turn - kPi / 2 + kPi * i / points;
    corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return corners;
}

std::vector<Point> RegularCorners(double cx, double cy, double radius, int sides, double turn) {
  std::vector<Point> corners;
  for (int i = 0; i < sides; ++i) {
    const double angle = turn - kPi / 2 + 2 * kPi * i / sides;
    corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return corners;
}

void CapsulePath(cairo_t* cr, Point a, Point b, double width) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  cairo_save(cr);
  cairo_translate(cr, a.x, a.y);
  cairo_rotate(cr, angle);
  // In the turned frame the bar lies along x from -width / 2 to length + width / 2. If both points
  // coincide, what remains is a circle of diameter `width`.
  RoundedRectPath(cr, {-width / 2, -width / 2, length + width, width}, width / 2);
  cairo_restore(cr);
}

void HeartPath(cairo_t* cr, Box b) {
  // The classic heart curve x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t spans
  // x in [-16, 16] and y in [-17, 12]; it is sampled finely enough to be smooth at any size here.
  constexpr int kSamples = 160;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kSamples; ++i) {
    const double t = 2 * kPi * i / kSamples;
    const double x = 16 * std::pow(std::sin(t), 3);
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    const double px = b.cx() + x / 32.0 * b.w;
    // Flips the curve, as y grows downward: 12 lands on the top edge and -17 on the bottom one.
    // The notch at t = 0 has y = 5, about 0.24 of the way down.
    const double py = b.y + (12.0 - y) / 29.0 * b.h;
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

void BlobPath(cairo_t* cr, double cx, double cy, double radius, int lobes, double depth,
              double turn) {
  constexpr int kSamples = 180;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kSamples; ++i) {
    const double a = 2 * kPi * i / kSamples;
    // The radius runs from radius * (1 - depth) to radius, so 10 with depth 0.45 gives 5.5 to 10.
    // Taking the absolute value makes the outline close for odd lobe counts too. `turn` shifts the
    // phase and is not the angle of rotation: kPi moves the bumps by exactly one lobe, back to the
    // same shape.
    const double r = radius * (1 - depth + depth * std::abs(std::cos(a * lobes / 2 + turn)));
    const double px = cx + r * std::cos(a);
    const double py = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

}  // namespace sweetfall::art
