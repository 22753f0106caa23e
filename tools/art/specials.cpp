// Special candies. Each keeps its colour's silhouette and adds one unmistakable mark: three
// stripes across (row, H) or down (column, V), a wrapper with twisted ends (area, X), gold
// arrows in the shape of an "L" or a "T" over a glow (the two other area specials), and the
// colour bomb, a chocolate ball covered in sprinkles of all six colours.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tools/art/candy.h"
#include "tools/art/families.h"
#include "tools/art/glow.h"
#include "tools/art/specials.h"

namespace sweetfall::art {

namespace {

// Lays three bands through the centre, 0.21 of the size apart and 0.09 thick. At size 100 with the
// centre at 50, their middles sit at 29, 50 and 71. Each runs the full size with no clip of its
// own, so trimming to a silhouette is up to the context it is given.
void Stripes(cairo_t* cr, Box area, bool vertical, const Material& m) {
  const double s = area.size();
  const double band = s * 0.09;
  for (int i = -1; i <= 1; ++i) {
    const double offset = i * s * 0.21;
    const Box stripe = vertical ? Box::Centered(area.cx() + offset, area.cy(), band, s)
                                : Box::Centered(area.cx(), area.cy() + offset, s, band);
    cairo_rectangle(cr, stripe.x, stripe.y, stripe.w, stripe.h);
    SetSource(cr, colours::kWhite, 0.94);
    // Keeps the rectangle for the edge line below; cairo_stroke then clears it, so the next stripe
    // starts from an empty path.
    cairo_fill_preserve(cr);
    SetSource(cr, m.dark, 0.45);
    cairo_set_line_width(cr, s * 0.018);
    cairo_stroke(cr);
  }
}

// Cellophane: two soft diagonal sheens across the wrapped candy.
void Cellophane(cairo_t* cr, Box area) {
  const double s = area.size();
  cairo_save(cr);
  cairo_translate(cr, area.cx(), area.cy());
  cairo_rotate(cr, Radians(-35));
  for (const double offset : {-0.12, 0.16}) {
    // In the rotated frame the bars reach a full size either way from the centre. Half the
    // diagonal of a square is only about 0.71 of its size, so the ends stay outside the box.
    cairo_rectangle(cr, -s, offset * s, 2 * s, s * 0.07);
    SetSource(cr, colours::kWhite, 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws one fan-shaped paper end; side is -1 for left or +1 for right and mirrors every horizontal
// offset. The outline goes out along the top, down the toothed outer edge and back along the
// bottom.
void WrapperEnd(cairo_t* cr, Box area, int side, const Material& m) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  const double inner = cx + side * s * 0.2;
  const double outer = cx + side * s * 0.485;
  std::vector<Point> corners = {{inner, cy - s * 0.07}, {outer, cy - s * 0.27}};
  constexpr int kTeeth = 4;
  for (int i = 1; i < 2 * kTeeth; ++i) {
    // Steps down the outer edge in eighths, with odd steps pulled inwards to form four notches. At
    // size 100, centre 50 and side +1, the edge is at x = 98.5 and the notches at 92.5. Steps 0
    // and 8 are the outer corners, added outside the loop.
    const double y = cy - s * 0.27 + s * 0.54 * i / (2 * kTeeth);
    corners.push_back({outer - (i % 2 == 1 ? side * s * 0.06 : 0), y});
  }
  corners.push_back({outer, cy + s * 0.27});
  corners.push_back({inner, cy + s * 0.07});
  // Lighter tones than the candy's, with its base colour in the third slot, so the paper looks
  // paler yet keeps the same outline colour.
  const Material paper{Lighter(m.light, 0.3), Lighter(m.base, 0.35), m.base, m.outline};
  const Box bounds = Box::Centered((inner + outer) / 2, cy, s * 0.29, s * 0.54);
  PaintGlossy(
      cr, [corners](cairo_t* c) { RoundedPolygonPath(c, corners, 2.5); }, paper, bounds,
      {.outline = s * 0.028, .rim = 0.2, .highlight = 0.5, .shadow = true},
      [&](cairo_t* c) {
        // Two pleats at 40% and 70% of the way out. They run to 0.3 of the size, past the paper's
        // 0.27, and rely on the decoration clip to trim them.
        for (const double f : {0.4, 0.7}) {
          const double x = inner + (outer - inner) * f;
          cairo_move_to(c, x, cy - s * 0.3);
          cairo_line_to(c, x, cy + s * 0.3);
        }
        SetSource(c, colours::kWhite, 0.7);
        cairo_set_line_width(c, s * 0.03);
        cairo_stroke(c);
      });
}

void DrawWrapped(cairo_t* cr, CandyColour colour, Box area) {
  const Material& m = CandyMaterial(colour);
  // Both ends go down before the candy, which then hides their inner edges: those start 0.2 of the
  // size from the centre, while the body box reaches 0.4.
  WrapperEnd(cr, area, -1, m);
  WrapperEnd(cr, area, +1, m);
  const Box body = area.Scaled(0.8);
  DrawCandy(cr, colour, body, [body](cairo_t* c) { Cellophane(c, body); });
}

// Full strength holds inside 0.4 of the radius because cairo pads a gradient with its end colours.
// Beyond the radius the padding is fully transparent, so painting the whole canvas leaves no
// visible edge.
void Glow(cairo_t* cr, Box area, Rgb colour) {
  const double r = area.size() * 0.5;
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(area.cx(), area.cy(), r * 0.4, area.cx(), area.cy(), r);
  AddStop(glow, 0.0, colour, 0.85);
  AddStop(glow, 1.0, colour, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

// A gold beam from `from` to `to` ending in an arrowhead: the line an area special clears along.
// The beams of one special are stroked together first, so their union has one outline.
void Beams(cairo_t* cr, Box area, const std::vector<std::array<Point, 2>>& beams) {
  const double s = area.size();
  const double width = s * 0.13;
  const PathFn path = [&](cairo_t* c) {
    for (const auto& [from, to] : beams) {
      const double dx = to.x - from.x;
      const double dy = to.y - from.y;
      const double length = std::hypot(dx, dy);
      const double ux = dx / length;
      const double uy = dy / length;
      const double head = s * 0.14;
      const Point neck{to.x - ux * head, to.y - uy * head};
      // The shaft as a closed polygon, then the arrowhead at its end.
      cairo_move_to(c, from.x - uy * width / 2, from.y + ux * width / 2);
      cairo_line_to(c, neck.x - uy * width / 2, neck.y + ux * width / 2);
      cairo_line_to(c, neck.x - uy * head, neck.y + ux * head);
      cairo_line_to(c, to.x, to.y);
      cairo_line_to(c, neck.x + uy * head, neck.y - ux * head);
      cairo_line_to(c, neck.x + uy * width / 2, neck.y - ux * width / 2);
      cairo_line_to(c, from.x + uy * width / 2, from.y - ux * width / 2);
      cairo_close_path(c);
    }
  };
  CastShadow(cr, path, {0, s * 0.03, s * 0.03, 0.45});
  cairo_new_path(cr);
  path(cr);
  SetSource(cr, materials::kGold.outline);
  cairo_set_line_width(cr, s * 0.05);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillVertical(cr, path, area, materials::kGold.light, materials::kGold.base);
}

// The two area specials made by lines that meet: gold beams over the candy in the very shape of
// the match, an "L" (two lines meeting at their ends, a corner) or a "T" (one line meeting the
// middle of another), each ending in arrowheads at the cell's edges. They differ from each other
// and from the striped specials by shape alone, so colour is never needed to tell them apart.
void DrawLineMeeting(cairo_t* cr, CandyColour colour, Box area, char letter) {
  const Material& m = CandyMaterial(colour);
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  const double edge = s * 0.46;
  Glow(cr, area, m.light);
  DrawCandy(cr, colour, area.Scaled(0.84));
  if (letter == 'L') {
    const Point corner{cx - s * 0.3, cy + s * 0.3};
    Beams(cr, area, {{{corner, {corner.x, cy - edge}}}, {{corner, {cx + edge, corner.y}}}});
  } else {
    const double bar = cy - s * 0.28;
    Beams(cr, area,
          {{{{cx, bar}, {cx - edge, bar}}},
           {{{cx, bar}, {cx + edge, bar}}},
           {{{cx, bar}, {cx, cy + edge}}}});
  }
}

}  // namespace

void DrawColourBomb(cairo_t* cr, Box area) {
  const double s = area.size();
  const double r = s * 0.4;
  const double cx = area.cx();
  const double cy = area.cy();
  const Box ball = Box::Centered(cx, cy, 2 * r, 2 * r);
  PaintGlossy(
      cr, [=](cairo_t* c) { CirclePath(c, cx, cy, r); }, materials::kChocolate, ball,
      {.outline = s * 0.03, .rim = 0.4, .highlight = 0.55},
      [&](cairo_t* c) {
        // A fixed seed, built afresh on each call, gives the same sprinkles every time. Adding or
        // removing a draw from it shifts all the sprinkles that follow.
        sf::Random random(7);
        for (int i = 0; i < 30; ++i) {
          double x = 0;
          double y = 0;
          // Redraws until the point lies in a disc of about 0.89 of the ball's radius, which
          // spreads the grains evenly and keeps their centres off the rim.
          do {
            x = random.Range(-1.0f, 1.0f);
            y = random.Range(-1.0f, 1.0f);
          } while (x * x + y * y > 0.8);
          // Cycles through the colours, so 30 grains give five of each.
          const Material& sprinkle = CandyMaterial(kCandyColours[static_cast<std::size_t>(i % 6)]);
          cairo_save(c);
          cairo_translate(c, cx + x * r, cy + y * r);
          cairo_rotate(c, random.Range(0.0f, static_cast<float>(kPi)));
          const Box grain = Box::Centered(0, 0, s * 0.1, s * 0.038);
          RoundedRectPath(c, grain, s * 0.019);
          SetSource(c, sprinkle.base);
          cairo_fill_preserve(c);
          SetSource(c, sprinkle.dark);
          cairo_set_line_width(c, 1.2);
          cairo_stroke(c);
          // A short glint just above the grain's middle, stopping before both rounded ends.
          cairo_move_to(c, grain.x + s * 0.02, -s * 0.005);
          cairo_line_to(c, grain.right() - s * 0.02, -s * 0.005);
          SetSource(c, sprinkle.light, 0.9);
          cairo_set_line_width(c, s * 0.012);
          cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
          cairo_stroke(c);
          cairo_restore(c);
        }
      });
}

void DrawSpecial(cairo_t* cr, SpecialKind kind, CandyColour colour, Box area) {
  const Material& m = CandyMaterial(colour);
  switch (kind) {
    case SpecialKind::Row:
    case SpecialKind::Column:
      DrawCandy(cr, colour, area,
                [&](cairo_t* c) { Stripes(c, area, kind == SpecialKind::Column, m); });
      return;
    case SpecialKind::Wrapped:
      DrawWrapped(cr, colour, area);
      return;
    case SpecialKind::LetterL:
      DrawLineMeeting(cr, colour, area, 'L');
      return;
    case SpecialKind::LetterT:
      DrawLineMeeting(cr, colour, area, 'T');
      return;
  }
}

void AddSpecialSprites(SpriteList& list) {
  struct Kind {
    SpecialKind kind;
    char letter;
  };
  for (const CandyColour colour : kCandyColours) {
    for (const Kind k : {Kind{SpecialKind::Row, 'h'}, Kind{SpecialKind::Column, 'v'},
                         Kind{SpecialKind::Wrapped, 'x'}, Kind{SpecialKind::LetterL, 'l'},
                         Kind{SpecialKind::LetterT, 't'}}) {
      list.push_back(
          {fmt::format("special_{}_{}", k.letter, ColourName(colour)), kCellPixels, kCellPixels,
           [colour, k](cairo_t* cr, Box area) { DrawSpecial(cr, k.kind, colour, area); }});
    }
  }
  AddWithGlow(list, {"colour_bomb", kCellPixels, kCellPixels,
                     [](cairo_t* cr, Box area) { DrawColourBomb(cr, area); }});
}

}  // namespace sweetfall::art
