/*
 * Draws the shared motifs straight onto the caller's cairo context, over whatever is already
 * painted. The bubble and the cracks are built from translucent layers, and the bubble finishes
 * with a sparkle. DrawCracks restores the drawing state it changes, while the other two leave
 * their source colour set, and the bubble its line width and cap too.
 */
#include "tools/art/ornaments.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {

void DrawBubble(cairo_t* cr, Box box, Rgb tint) {
  const double r = box.size() / 2;
  const double cx = box.cx();
  const double cy = box.cy();
  // Inside the inner circle the gradient keeps its first stop, so the middle 0.55 of the radius
  // stays at 0.08 alpha and the held piece shows through. The 0.85 stop falls at about 0.93 r,
  // which packs the bright rim into the last few percent.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r);
  AddStop(body, 0.0, tint, 0.08);
  AddStop(body, 0.85, tint, 0.3);
  AddStop(body, 1.0, Lighter(tint, 0.5), 0.75);
  CirclePath(cr, cx, cy, r);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  CirclePath(cr, cx, cy, r - 1);
  SetSource(cr, colours::kWhite, 0.8);
  cairo_set_line_width(cr, r * 0.045);
  cairo_stroke(cr);

  // A broad window highlight upper left and a small one lower right.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Cairo's angles grow clockwise on a y-down picture, so 195 to 250 degrees is the upper left.
  // The stroke before has emptied the path; otherwise a line would join it to the arc.
  cairo_arc(cr, cx, cy, r * 0.78, Radians(195), Radians(250));
  SetSource(cr, colours::kWhite, 0.9);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.8, Radians(20), Radians(45));
  SetSource(cr, colours::kWhite, 0.55);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
  DrawSparkle(cr, box.At(0.3, 0.24), r * 0.1, colours::kWhite);
}

void DrawCracks(cairo_t* cr, Box box, int count, std::uint64_t seed, Rgb colour, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < count; ++i) {
    // A generator for each crack means its draws don't depend on `count`. Seed 3 and crack 2 give
    // 2931 + 262 + 1 = 3194.
    sf::Random random(seed * 977 + static_cast<std::uint64_t>(i) * 131 + 1);
    // Start near the middle, run outward toward an edge in short jagged steps.
    Point at = box.At(random.Range(0.3f, 0.7f), random.Range(0.3f, 0.7f));
    double heading = random.Range(0.0f, static_cast<float>(2 * kPi));
    const double step = box.size() * 0.09;
    std::vector<Point> line{at};
    for (int k = 0; k < 6; ++k) {
      heading += random.Range(-0.6f, 0.6f);
      at = {at.x + std::cos(heading) * step, at.y + std::sin(heading) * step};
      line.push_back(at);
    }
    // The six steps leave seven points, 0 to 6, so even 5, the highest this draw could give, is a
    // valid index.
    const std::size_t fork = 2 + static_cast<std::size_t>(random.Range(0, 3));
    const double forkHeading = heading + (random.Value() < 0.5f ? -1.0 : 1.0) * 0.9;
    for (int pass = 0; pass < 2; ++pass) {
      // A light edge under the dark line gives the crack depth.
      const double dx = pass == 0 ? 1.0 : 0.0;
      SetSource(cr, pass == 0 ? colours::kWhite : colour, pass == 0 ? 0.5 : 0.85);
      cairo_set_line_width(cr, width);
      cairo_move_to(cr, line[0].x + dx, line[0].y + dx);
      for (const Point& p : line) cairo_line_to(cr, p.x + dx, p.y + dx);
      const Point from = line[fork];
      cairo_move_to(cr, from.x + dx, from.y + dx);
      cairo_line_to(cr, from.x + std::cos(forkHeading) * step * 1.6 + dx,
                    from.y + std::sin(forkHeading) * step * 1.6 + dx);
      // One stroke covers the line and its branch, so the translucent colour doesn't double where
      // they meet.
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void DrawSparkle(cairo_t* cr, Point at, double radius, Rgb colour, double alpha) {
  // Both control points of a side share this spot near the centre, which pulls the side inward.
  // With radius 10 they sit 2.2 out on each axis, and the side's midpoint lands at 2.9 instead of
  // the 5 of a straight edge.
  const double waist = radius * 0.22;
  cairo_move_to(cr, at.x, at.y - radius);
  cairo_curve_to(cr, at.x + waist, at.y - waist, at.x + waist, at.y - waist, at.x + radius, at.y);
  cairo_curve_to(cr, at.x + waist, at.y + waist, at.x + waist, at.y + waist, at.x, at.y + radius);
  cairo_curve_to(cr, at.x - waist, at.y + waist, at.x - waist, at.y + waist, at.x - radius, at.y);
  cairo_curve_to(cr, at.x - waist, at.y - waist, at.x - waist, at.y - waist, at.x, at.y - radius);
  cairo_close_path(cr);
  SetSource(cr, colour, alpha);
  cairo_fill(cr);
}

}  // namespace sweetfall::art
