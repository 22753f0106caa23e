/*
 * Turns a candy colour into a path closure and a bounds box, then has PaintGlossy light and paint
 * that outline. Sizes are fractions of the area's shorter side, so a candy scales with its cell or
 * icon. The closures capture their numbers by value because they run after CandyOutline has
 * returned.
 */
#include "tools/art/candy.h"

namespace sweetfall::art {

Outline CandyOutline(CandyColour colour, Box area) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  switch (colour) {
    case CandyColour::Red: {
      const Box b = Box::Centered(cx, cy + s * 0.01, s * 0.8, s * 0.74);
      return {[b](cairo_t* cr) { HeartPath(cr, b); }, b};
    }
    case CandyColour::Yellow: {
      const double outer = s * 0.46;
      const auto corners = StarCorners(cx, cy + s * 0.035, outer, outer * 0.52, 5);
      const double round = s * 0.06;
      return {[corners, round](cairo_t* cr) { RoundedPolygonPath(cr, corners, round); },
              Box::Centered(cx, cy, s * 0.88, s * 0.84)};
    }
    case CandyColour::Blue: {
      const double r = s * 0.36;
      return {[cx, cy, r](cairo_t* cr) { CirclePath(cr, cx, cy, r); },
              Box::Centered(cx, cy, 2 * r, 2 * r)};
    }
    case CandyColour::Green: {
      const double r = s * 0.5;
      const auto corners = RegularCorners(cx, cy + s * 0.09, r, 3);
      const double round = s * 0.12;
      return {[corners, round](cairo_t* cr) { RoundedPolygonPath(cr, corners, round); },
              Box::Centered(cx, cy + s * 0.02, s * 0.84, s * 0.76)};
    }
    case CandyColour::Purple: {
      // The bounds below are written out separately and must follow these corners: with s = 100
      // and the centre at 50, they span 15 to 85 across and 7 to 93 down, hence 0.7 by 0.86.
      const std::vector<Point> corners = {
          {cx, cy - s * 0.43}, {cx + s * 0.35, cy}, {cx, cy + s * 0.43}, {cx - s * 0.35, cy}};
      const double round = s * 0.07;
      return {[corners, round](cairo_t* cr) { RoundedPolygonPath(cr, corners, round); },
              Box::Centered(cx, cy, s * 0.7, s * 0.86)};
    }
    case CandyColour::Orange: {
      const Box b = Box::Centered(cx, cy, s * 0.7, s * 0.7);
      return {[b, s](cairo_t* cr) { RoundedRectPath(cr, b, s * 0.17); }, b};
    }
  }
  // Reached only by a value outside the cases above; the box then has zero size.
  return {};
}

void DrawCandy(cairo_t* cr, CandyColour colour, Box area, const Decoration& decorate) {
  const Outline outline = CandyOutline(colour, area);
  PaintGlossy(cr, outline.path, CandyMaterial(colour), outline.bounds,
              {.outline = area.size() * 0.035}, decorate);
}

}  // namespace sweetfall::art
