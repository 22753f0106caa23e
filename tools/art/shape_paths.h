#pragma once
// Path builders: each appends one closed outline to the context's current path (no fill, no
// stroke), so the same outline can be shadowed, filled, clipped and stroked.

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/art/geometry.h"

namespace sweetfall::art {

using PathFn = std::function<void(cairo_t*)>;

void CirclePath(cairo_t* cr, double cx, double cy, double radius);
// The same outlines as path builders, for the shading steps that take one.
PathFn CircleShape(double cx, double cy, double radius);
PathFn RoundedRectShape(Box box, double radius);
void EllipsePath(cairo_t* cr, Box box);
void RoundedRectPath(cairo_t* cr, Box box, double radius);
// A polygon whose corners are rounded by `radius` (clamped to half of the shorter neighbouring
// edge), convex or not.
void RoundedPolygonPath(cairo_t* cr, const std::vector<Point>& corners, double radius);
// Corners of a regular star with `points` tips, the first tip straight up (rotated by `turn`
// radians clockwise).
std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int points,
                               double turn = 0);
// Corners of a regular polygon, the first corner straight up (rotated by `turn`).
std::vector<Point> RegularCorners(double cx, double cy, double radius, int sides, double turn = 0);
// A bar `width` thick from `a` to `b` whose round ends reach width / 2 beyond both points.
void CapsulePath(cairo_t* cr, Point a, Point b, double width);
// A heart filling `box`: two lobes at the top, the tip at the bottom centre.
void HeartPath(cairo_t* cr, Box box);
// A rounded outline with `lobes` bumps around a centre (a flower, a splash, a cloud); `depth`
// in [0, 1) is how far the dips between bumps reach in.
void BlobPath(cairo_t* cr, double cx, double cy, double radius, int lobes, double depth,
              double turn = 0);

}  // namespace sweetfall::art
