// The board itself: the two checkerboard floor tiles, the border pieces that frame the
// playable area, the portal markers and the goal line across the bottom row.
//
// Border pieces follow the board's placement rules: each is named by its edge type and corner
// direction ("edge_line_0" = Line, Left) and centred where the game places it. Straight pieces
// ("line") are half a cell long and sit on the middle of a half edge; corner pieces ("outside"
// for a convex corner, "interior" for a concave one) are a cell square centred on the corner
// point and carry the frame half a cell along both edges. Every piece is shaded from its
// distance to the floor with one cross-section, so neighbouring pieces join without seams.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/art/families.h"
#include "tools/art/pixel_paint.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

enum class EdgeType { Interior = 0, Line = 1, OutSide = 2 };

constexpr std::array<const char*, 3> kEdgeNames = {"interior", "line", "outside"};

// Frame cross-section, in pixels of distance outward from the floor's edge.
constexpr double kOverlap = 3;  // how far the frame reaches in over the floor
constexpr double kWidth = 17;   // frame band outside the floor
constexpr double kShadowReach = 7;

const Material kFrameTube{Hex(0xFFFFFF), Hex(0xEDE3FA), Hex(0xB59CDA), Hex(0x4E3278)};

double SmoothMin(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k / 4;
}

// Signed distance to the floor (positive outside) of the Left form of each piece, around its
// anchor at (0, 0), with y down: a line has the floor to its right, an outside corner has it
// in the lower right quadrant, an interior corner has the empty cell in the upper left one.
double DistanceToFloor(EdgeType type, double x, double y) {
  switch (type) {
    case EdgeType::Line:
      return -x;
    case EdgeType::OutSide:
      if (x >= 0 && y >= 0) return -std::min(x, y);
      return std::hypot(std::max(-x, 0.0), std::max(-y, 0.0));
    case EdgeType::Interior:
      if (x < 0 && y < 0) return SmoothMin(-x, -y, kWidth);
      return -std::hypot(std::max(x, 0.0), std::max(y, 0.0));
  }
  return 0;
}

double Coverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

Rgba FrameShade(double d) {
  if (d > kWidth) {
    const double fade = 1 - (d - kWidth) / kShadowReach;
    return {colours::kShadow, fade > 0 ? 0.3 * fade * fade : 0};
  }
  const double alpha = Coverage(d + kOverlap) * Coverage(kWidth - d);
  if (d < 1 || d > kWidth - 2.5) {
    // Dark rim lines on both sides of the band, over the shadow at the outer edge.
    return {kFrameTube.outline, alpha};
  }
  const double t = (d - 1) / (kWidth - 3.5);
  const double lit = std::pow(std::sin(kPi * std::clamp(t * 0.85 + 0.08, 0.0, 1.0)), 0.8);
  return {Mix(kFrameTube.dark, t < 0.45 ? kFrameTube.light : kFrameTube.base, lit), alpha};
}

void DrawEdge(cairo_t* cr, Box area, EdgeType type, int direction) {
  PaintPixels(cairo_get_target(cr), [=](double px, double py) {
    double x = px - area.cx();
    double y = py - area.cy();
    // Turn the sample back into the Left form: each direction is the previous one turned a
    // quarter clockwise.
    for (int i = 0; i < direction; ++i) {
      const double turned = x;
      x = y;
      y = -turned;
    }
    return FrameShade(DistanceToFloor(type, x, y));
  });
}

void DrawFloor(cairo_t* cr, Box area, Rgb colour) {
  const PathFn tile = [area](cairo_t* c) { cairo_rectangle(c, area.x, area.y, area.w, area.h); };
  FillVertical(cr, tile, area, Lighter(colour, 0.25), colour, 0.92);
  // A faint inner bevel: light along the top and left, shade along the bottom and right.
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, area.x + 1, area.bottom());
  cairo_line_to(cr, area.x + 1, area.y + 1);
  cairo_line_to(cr, area.right(), area.y + 1);
  SetSource(cr, colours::kWhite, 0.35);
  cairo_stroke(cr);
  cairo_move_to(cr, area.x, area.bottom() - 1);
  cairo_line_to(cr, area.right() - 1, area.bottom() - 1);
  cairo_line_to(cr, area.right() - 1, area.y);
  SetSource(cr, Darker(colour, 0.3), 0.18);
  cairo_stroke(cr);
}

// A cell a piece falls through without a floor tile: a soft dark well with a downward arrow.
void DrawHole(cairo_t* cr, Box area) {
  const Box well = area.Inset(6);
  FillVertical(
      cr, [well](cairo_t* c) { RoundedRectPath(c, well, 18); }, well, Hex(0x2A1A44), Hex(0x4A3670),
      0.45);
  const double cx = area.cx();
  const double cy = area.cy();
  const double s = area.size();
  cairo_move_to(cr, cx - s * 0.16, cy - s * 0.06);
  cairo_line_to(cr, cx, cy + s * 0.1);
  cairo_line_to(cr, cx + s * 0.16, cy - s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.06);
  SetSource(cr, colours::kWhite, 0.45);
  cairo_stroke(cr);
}

// Portal marker: a thick glowing ring on the cell's lower edge (entrance, where pieces sink in)
// or upper edge (exit, where they come out), with a bold chevron in it showing the way down. It
// is drawn over the edge of the piece in the cell, so it stays within the outer fifth of the
// cell and reads at a glance.
void DrawPortal(cairo_t* cr, Box area, bool entrance) {
  const Material m = entrance
                         ? Material{Hex(0xE2B8FF), Hex(0xA050F0), Hex(0x5A1CA8), Hex(0x2E0A5E)}
                         : Material{Hex(0xC8FFF0), Hex(0x2ED8B8), Hex(0x0E8A78), Hex(0x04463C)};
  const double s = area.size();
  const double ringY = entrance ? area.bottom() - s * 0.11 : area.y + s * 0.11;
  const Box ring = Box::Centered(area.cx(), ringY, s * 0.92, s * 0.22);
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(ring.cx(), ringY, 0, ring.cx(), ringY, s * 0.45);
  AddStop(glow, 0.0, m.light, 0.8);
  AddStop(glow, 1.0, m.base, 0.0);
  cairo_save(cr);
  cairo_translate(cr, ring.cx(), ringY);
  cairo_scale(cr, 1.0, 0.45);
  cairo_translate(cr, -ring.cx(), -ringY);
  cairo_arc(cr, ring.cx(), ringY, s * 0.45, 0, 2 * kPi);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(glow);

  const PathFn oval = [ring](cairo_t* c) { EllipsePath(c, ring); };
  FillVertical(cr, oval, ring, m.dark, m.outline, 0.9);
  cairo_new_path(cr);
  oval(cr);
  cairo_set_line_width(cr, s * 0.09);
  SetSource(cr, m.outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.055);
  SetSource(cr, m.light);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.018);
  SetSource(cr, colours::kWhite);
  cairo_stroke(cr);

  // The way down, white on the ring's dark hollow.
  const double tip = ringY + s * 0.055;
  cairo_move_to(cr, area.cx() - s * 0.13, tip - s * 0.09);
  cairo_line_to(cr, area.cx(), tip);
  cairo_line_to(cr, area.cx() + s * 0.13, tip - s * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.06);
  SetSource(cr, colours::kWhite);
  cairo_stroke(cr);
}

// The goal line of the "bring it down" goal: a wavy ribbon, one cell long, that tiles across
// the board (its wave repeats every half cell).
void DrawGoalLine(cairo_t* cr, Box area) {
  const Material& m = materials::kGold;
  const double mid = area.cy();
  const double amplitude = area.h * 0.18;
  const PathFn wave = [=](cairo_t* c) {
    const double half = area.h * 0.17;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
      const double x = area.x + area.w * i / kSteps;
      const double y = mid - half + amplitude * std::sin(4 * kPi * i / kSteps);
      if (i == 0) {
        cairo_move_to(c, x, y);
      } else {
        cairo_line_to(c, x, y);
      }
    }
    for (int i = kSteps; i >= 0; --i) {
      const double x = area.x + area.w * i / kSteps;
      cairo_line_to(c, x, mid + half + amplitude * std::sin(4 * kPi * i / kSteps));
    }
    cairo_close_path(c);
  };
  FillVertical(cr, wave, area, m.light, m.dark);
  cairo_new_path(cr);
  wave(cr);
  SetSource(cr, m.outline, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

void AddBoardFrameSprites(SpriteList& list) {
  list.push_back({"floor_light", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box area) { DrawFloor(cr, area, colours::kFloorLight); }});
  list.push_back({"floor_dark", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box area) { DrawFloor(cr, area, colours::kFloorDark); }});
  list.push_back(
      {"floor_hole", kCellPixels, kCellPixels, [](cairo_t* cr, Box area) { DrawHole(cr, area); }});
  for (const EdgeType type : {EdgeType::Interior, EdgeType::Line, EdgeType::OutSide}) {
    const int size = type == EdgeType::Line ? kCellPixels / 2 : kCellPixels;
    for (int direction = 0; direction < 4; ++direction) {
      list.push_back(
          {fmt::format("edge_{}_{}", kEdgeNames[static_cast<std::size_t>(type)], direction), size,
           size,
           [type, direction](cairo_t* cr, Box area) { DrawEdge(cr, area, type, direction); }});
    }
  }
  list.push_back({"portal_entry", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box area) { DrawPortal(cr, area, true); }});
  list.push_back({"portal_exit", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box area) { DrawPortal(cr, area, false); }});
  list.push_back({"goal_line", kCellPixels, kCellPixels / 4,
                  [](cairo_t* cr, Box area) { DrawGoalLine(cr, area); }});
}

}  // namespace sweetfall::art
