// Blockers of the two board layers, named as the top and down tables name their pictures.
// Over the piece: sugar net, licorice locks, glass domes, toffee layers and the curtain. Under
// it: spreading jam and ice. A blocker that takes several hits shows every stage: the number in
// its name is the hits it still needs, and cracks spread as that number falls.

#include <fmt/format.h>

#include <cmath>

#include "tools/art/aliases.h"
#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

const Material kLicorice{Hex(0xFF7A8A), Hex(0xC8142E), Hex(0x7A0616), Hex(0x3A020A)};
const Material kToffee{Hex(0xFFD89A), Hex(0xD88A30), Hex(0x9A5212), Hex(0x4E2604)};
const Material kVelvet{Hex(0xE86AA8), Hex(0xA8185E), Hex(0x5E0630), Hex(0x30021A)};
const Material kSugar{Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xF4D8F0), Hex(0xB05A9A)};

// Strands come first, clipped to the rounded frame; the frame is then stroked over their cut ends,
// and the beads go on last to cover the crossings.
void DrawSugarNet(cairo_t* cr, Box area) {
  const double s = area.size();
  const Box net = area.Inset(s * 0.06);
  const double spacing = s * 0.3;
  const PathFn frame = [net, s](cairo_t* c) { RoundedRectPath(c, net, s * 0.12); };
  Clipped(cr, frame, [&] {
    // All the wide outline strokes go down before any white ones. Finishing one strand at a time
    // would let a later strand's outline cut across an earlier white one.
    for (int pass = 0; pass < 2; ++pass) {
      // Each strand moves sideways by net.h while dropping net.h, so it runs at 45 degrees.
      // Offsets go from -3 to 3 spacings because a strand that starts beyond a top corner still
      // crosses the net lower down; the clip trims the rest.
      for (int i = -3; i <= 3; ++i) {
        const double offset = i * spacing;
        cairo_move_to(cr, net.x + offset, net.y);
        cairo_line_to(cr, net.x + offset + net.h, net.bottom());
        cairo_move_to(cr, net.right() - offset, net.y);
        cairo_line_to(cr, net.right() - offset - net.h, net.bottom());
      }
      if (pass == 0) {
        // The fourteen strands are one path with one stroke, so the 0.6 opacity does not build up
        // where they cross.
        StrokeLine(cr, kSugar.outline, s * 0.06, 0.6);
      } else {
        StrokeLine(cr, kSugar.base, s * 0.034);
      }
    }
  });
  // The frame is stroked after the clip has ended, otherwise the outer half of its line would be
  // cut away.
  cairo_new_path(cr);
  frame(cr);
  StrokeLine(cr, kSugar.outline, s * 0.06, 0.7);
  cairo_new_path(cr);
  frame(cr);
  StrokeLine(cr, kSugar.base, s * 0.035);
  // Sugar beads where the strands cross: half a spacing apart, on every other point.
  for (int a = -2; a <= 2; ++a) {
    // Measured from the centre in half spacings, strands meet only where a and b are both even or
    // both odd. (1, 1) gets a bead, (1, 0) lies between strands, and (2, 2) is dropped by the
    // distance limit, which leaves nine beads. The test is against 0 because -1 % 2 is -1 in C++.
    for (int b = -2; b <= 2; ++b) {
      if ((a + b) % 2 != 0 || std::abs(a) + std::abs(b) > 2) continue;
      const Point p{area.cx() + a * spacing / 2, area.cy() + b * spacing / 2};
      CirclePath(cr, p.x, p.y, s * 0.035);
      SetSource(cr, kSugar.base);
      cairo_fill_preserve(cr);
      StrokeLine(cr, kSugar.outline, s * 0.012, 0.8);
    }
  }
}

// A twisted licorice rope from `a` to `b`.
void Rope(cairo_t* cr, Point a, Point b, double width) {
  // Built from the back: a dark line, the red body, slanted twist marks, then a thin light line.
  // The dark line is wider by a fixed 4 pixels, so 2 show on each side whatever the rope's width.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  StrokeLine(cr, kLicorice.outline, width + 4);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  StrokeLine(cr, kLicorice.base, width);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // (ux, uy) is the unit vector along the rope, and (-uy, ux) points across it. The two ends must
  // differ, since a length of zero would divide by zero.
  const double ux = (b.x - a.x) / length;
  const double uy = (b.y - a.y) / length;
  // Marks start and stop short of the ends so that none sticks out. With width 10 and length 100
  // they fall at 6, 13, 20 and so on up to 90, thirteen in all.
  for (double t = width * 0.6; t < length - width * 0.4; t += width * 0.7) {
    const Point p{a.x + ux * t, a.y + uy * t};
    // Each mark reaches 0.42 of the width to either side of the centre line, so it stays inside
    // the body, and leans 0.2 of the width along the rope at each end, which makes it read as a
    // twist.
    cairo_move_to(cr, p.x - uy * width * 0.42 - ux * width * 0.2,
                  p.y + ux * width * 0.42 - uy * width * 0.2);
    cairo_line_to(cr, p.x + uy * width * 0.42 + ux * width * 0.2,
                  p.y - ux * width * 0.42 + uy * width * 0.2);
    StrokeLine(cr, kLicorice.dark, width * 0.16, 0.9);
  }
  // The light line's side depends on the direction of drawing: left of centre for a rope going
  // down, below centre for one going right. Swapping `a` and `b` moves it to the other side.
  cairo_move_to(cr, a.x - uy * width * 0.2, a.y + ux * width * 0.2);
  cairo_line_to(cr, b.x - uy * width * 0.2, b.y + ux * width * 0.2);
  StrokeLine(cr, kLicorice.light, width * 0.14, 0.6);
}

// Strength 1 is a diagonal cross with a knot; strength 2 adds an upright cross beneath it. The
// extra ropes must be drawn first so that breaking them leaves the remaining picture unchanged.
void DrawLicoriceLock(cairo_t* cr, Box area, int strength) {
  const double s = area.size();
  const double w = s * 0.13;
  const Box span = area.Inset(s * 0.08);
  if (strength >= 2) {
    Rope(cr, {span.cx(), span.y}, {span.cx(), span.bottom()}, w);
    Rope(cr, {span.x, span.cy()}, {span.right(), span.cy()}, w);
  }
  Rope(cr, {span.x, span.y}, {span.right(), span.bottom()}, w);
  Rope(cr, {span.right(), span.y}, {span.x, span.bottom()}, w);
  const Box knot = Box::Centered(area.cx(), area.cy(), s * 0.24, s * 0.24);
  PaintGlossy(cr, [knot](cairo_t* c) { CirclePath(c, knot.cx(), knot.cy(), knot.w / 2); },
              kLicorice, knot, {.outline = s * 0.025});
}

// Expects strength 1 to 3. A stronger dome has a denser fill and a wider rim, and a weaker one has
// more cracks.
void DrawGlassDome(cairo_t* cr, Box area, int strength) {
  const double s = area.size();
  const Box dome = area.Inset(s * 0.04);
  const PathFn shape = [dome, s](cairo_t* c) { RoundedRectPath(c, dome, s * 0.2); };
  // Goes up with strength despite its name: 0.18, 0.24 and 0.30 for strengths 1 to 3. The fill
  // adds 0.1, so the strongest dome is painted at 0.40 and the piece below still shows.
  const double clarity = 0.12 + 0.06 * strength;
  FillVertical(cr, shape, dome, Hex(0xE8FAFF), Hex(0x9AD4F0), clarity + 0.1);
  ShadeRim(cr, shape, Hex(0x5AA8D8), s * 0.14 + strength * s * 0.03, 0.35);
  StrokeOutline(cr, shape, Hex(0x3A7AA8), s * 0.03);
  RoundedRectPath(cr, dome.Inset(s * 0.045), s * 0.16);
  StrokeLine(cr, colours::kWhite, s * 0.02, 0.7);
  Clipped(cr, shape, [&] {
    cairo_move_to(cr, dome.x + s * 0.16, dome.bottom() - s * 0.14);
    cairo_curve_to(cr, dome.x + s * 0.1, dome.y + s * 0.4, dome.x + s * 0.2, dome.y + s * 0.16,
                   dome.x + s * 0.44, dome.y + s * 0.12);
    StrokeLine(cr, colours::kWhite, s * 0.06, 0.8);
    cairo_move_to(cr, dome.right() - s * 0.14, dome.y + s * 0.5);
    cairo_line_to(cr, dome.right() - s * 0.16, dome.y + s * 0.68);
    StrokeLine(cr, colours::kWhite, s * 0.035, 0.6);
    // The crack amount is 6, 3 and 0 for strengths 1, 2 and 3, so a full dome has none.
    DrawCracks(cr, dome, (3 - strength) * 3, 23, Hex(0x2A6A98), s * 0.018);
  });
}

// Needs at least one layer, because the cracks are clipped to the topmost slab.
void DrawToffee(cairo_t* cr, Box area, int layers) {
  const double s = area.size();
  // One terrace per layer still to break, the thickest at the bottom.
  for (int i = 0; i < layers; ++i) {
    // Each slab is inset 0.07 of the cell further than the one below: 0.03, 0.10, 0.17 and 0.24
    // for four layers. Only the lowest casts a shadow and only the topmost has a highlight, so the
    // stack reads as one piece.
    const Box slab = area.Inset(s * (0.03 + 0.07 * i));
    const PathFn shape = [slab, s](cairo_t* c) { RoundedRectPath(c, slab, s * 0.16); };
    PaintGlossy(cr, shape, kToffee, slab,
                {.outline = s * 0.025,
                 .rim = 0.3,
                 .highlight = i == layers - 1 ? 0.7 : 0.0,
                 .shadow = i == 0});
  }
  // Repeats the slab formula for the last index, so the two must change together or the cracks
  // will spill off the top terrace or stop short of its edge.
  const Box top = area.Inset(s * (0.03 + 0.07 * (layers - 1)));
  Clipped(
      cr, [top, s](cairo_t* c) { RoundedRectPath(c, top, s * 0.16); },
      [&] { DrawCracks(cr, area, (4 - layers) * 2, 31, kToffee.outline, s * 0.022); });
}

// Velvet folds: a horizontal gradient that repeats every quarter cell, so the cells of one
// curtain line up.
cairo_pattern_t* Folds(Box area) {
  // The caller owns the returned pattern and must destroy it. Both gradient points have y = 0, so
  // the colour varies only across the curtain and the folds run straight down from cell to cell.
  cairo_pattern_t* folds = cairo_pattern_create_linear(area.x, 0, area.right(), 0);
  constexpr int kFolds = 4;
  for (int i = 0; i < kFolds; ++i) {
    // Each fold goes from dark to light at 45% of its width and to the base colour at 70%. Fold 1
    // therefore has stops at 0.25, 0.3625 and 0.425, and the next fold's dark stop closes it.
    const double at = static_cast<double>(i) / kFolds;
    AddStop(folds, at, kVelvet.dark);
    AddStop(folds, at + 0.45 / kFolds, kVelvet.light);
    AddStop(folds, at + 0.7 / kFolds, kVelvet.base);
  }
  AddStop(folds, 1.0, kVelvet.dark);
  return folds;
}

// Fills the cell right to its edges, with no inset or outline, so that stacked cells join into one
// cloth.
void DrawCurtain(cairo_t* cr, Box area, bool head) {
  const double s = area.size();
  cairo_pattern_t* folds = Folds(area);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_set_source(cr, folds);
  cairo_fill(cr);
  // The context keeps its own reference to the source, so this releases only the one returned by
  // Folds.
  cairo_pattern_destroy(folds);
  // Gold braid down both sides.
  for (const double x : {area.x + 3.0, area.right() - 3.0}) {
    // A 6-pixel line centred 3 pixels in lies flush with the cell's side.
    cairo_move_to(cr, x, area.y);
    cairo_line_to(cr, x, area.bottom());
    StrokeLine(cr, materials::kGold.base, 6);
  }
  if (!head) return;
  const Box valance{area.x, area.y, area.w, s * 0.34};
  const PathFn scallops = [valance, s](cairo_t* c) {
    cairo_move_to(c, valance.x, valance.y);
    cairo_line_to(c, valance.right(), valance.y);
    constexpr int kScallops = 4;
    const double w = valance.w / kScallops;
    for (int i = kScallops - 1; i >= 0; --i) {
      // With y pointing down, an arc from 0 to pi runs from its right end through the bottom to
      // its left end. Going through the scallops from right to left makes each arc begin where the
      // last one ended.
      cairo_arc(c, valance.x + w * (i + 0.5), valance.bottom() - w * 0.5 + s * 0.04, w * 0.5, 0,
                kPi);
    }
    cairo_close_path(c);
  };
  PaintGlossy(cr, scallops, kVelvet, valance, {.outline = s * 0.02, .rim = 0.3, .highlight = 0.4},
              [&](cairo_t* c) {
                cairo_move_to(c, valance.x, valance.bottom() - s * 0.02);
                cairo_line_to(c, valance.right(), valance.bottom() - s * 0.02);
                StrokeLine(c, materials::kGold.base, s * 0.03);
              });
  const Box rod{area.x, area.y, area.w, s * 0.09};
  PaintGlossy(cr, [rod](cairo_t* c) { cairo_rectangle(c, rod.x, rod.y, rod.w, rod.h); },
              materials::kGold, rod,
              {.outline = s * 0.015, .rim = 0.2, .highlight = 0.6, .shadow = true});
}

// From thickness 1 to 3 the fill rises through 0.21, 0.30 and 0.39, the flecks through 3, 6 and 9,
// while the crack amount falls through 6, 3 and 0.
void DrawIce(cairo_t* cr, Box area, int thickness) {
  const double s = area.size();
  const Box block = area.Inset(s * 0.035);
  const PathFn shape = [block, s](cairo_t* c) { RoundedRectPath(c, block, s * 0.12); };
  const Material& ice = materials::kIce;
  // Thin enough at every thickness that the biscuit frozen in it still shows.
  FillVertical(cr, shape, block, ice.light, ice.base, 0.12 + 0.09 * thickness);
  ShadeRim(cr, shape, ice.dark, s * (0.06 + 0.04 * thickness), 0.5);
  StrokeOutline(cr, shape, ice.outline, s * 0.025);
  Clipped(cr, shape, [&] {
    // Bevel light on the upper left edges, frost flecks, then the cracks of lost layers.
    cairo_move_to(cr, block.x + s * 0.06, block.bottom() - s * 0.12);
    cairo_line_to(cr, block.x + s * 0.06, block.y + s * 0.06);
    cairo_line_to(cr, block.right() - s * 0.12, block.y + s * 0.06);
    StrokeLine(cr, colours::kWhite, s * 0.04, 0.8);
    cairo_move_to(cr, block.x + s * 0.2, block.y + s * 0.45);
    cairo_line_to(cr, block.x + s * 0.45, block.y + s * 0.2);
    StrokeLine(cr, colours::kWhite, s * 0.05, 0.5);
    // The fractional parts of the two multiples scatter the flecks within the middle 60% of the
    // block, the same way on each run. Fleck 2 gets 0.74 and 0.22, which puts it at (0.644,
    // 0.332). Thinner ice keeps the first flecks of thicker ice, so none jumps when a layer goes.
    for (int i = 0; i < thickness * 3; ++i) {
      DrawSparkle(
          cr, block.At(0.2 + 0.6 * std::fmod(i * 0.37, 1.0), 0.2 + 0.6 * std::fmod(i * 0.61, 1.0)),
          s * 0.035, colours::kWhite, 0.7);
    }
    DrawCracks(cr, block, (3 - thickness) * 3, 41, ice.outline, s * 0.018);
  });
}

}  // namespace

void DrawJam(cairo_t* cr, Box area) {
  const double s = area.size();
  const PathFn splat = [area, s](cairo_t* c) {
    BlobPath(c, area.cx(), area.cy(), s * 0.48, 7, 0.1, 0.3);
  };
  PaintGlossy(
      cr, splat, materials::kJam, area.Scaled(0.92),
      {.outline = s * 0.025, .rim = 0.25, .highlight = 0.6, .shadow = false}, [&](cairo_t* c) {
        for (const Point p : {area.At(0.7, 0.3), area.At(0.28, 0.72), area.At(0.74, 0.74)}) {
          CirclePath(c, p.x, p.y, s * 0.035);
          SetSource(c, materials::kJam.light, 0.7);
          cairo_fill(c);
        }
      });
}

namespace {}  // namespace

// The loop values are captured by copy because the list keeps the drawing functions after the
// loops have ended.
void AddBlockerSprites(SpriteList& list) {
  list.push_back(CellSprite("sugar_net", DrawSugarNet));
  for (int strength = 1; strength <= 2; ++strength) {
    list.push_back(
        CellSprite(fmt::format("licorice_lock_{}", strength),
                   [strength](cairo_t* cr, Box area) { DrawLicoriceLock(cr, area, strength); }));
  }
  for (int strength = 1; strength <= 3; ++strength) {
    list.push_back(
        CellSprite(fmt::format("glass_dome_{}", strength),
                   [strength](cairo_t* cr, Box area) { DrawGlassDome(cr, area, strength); }));
  }
  // AllAliases points toffee's states at these names, so this range must cover kToffeeLayers.
  for (int layers = 1; layers <= 4; ++layers) {
    list.push_back(CellSprite(fmt::format("toffee_{}", layers),
                              [layers](cairo_t* cr, Box area) { DrawToffee(cr, area, layers); }));
  }
  list.push_back(
      CellSprite("curtain_head", [](cairo_t* cr, Box area) { DrawCurtain(cr, area, true); }));
  list.push_back(
      CellSprite("curtain", [](cairo_t* cr, Box area) { DrawCurtain(cr, area, false); }));
  // A whole curtain hangs from its head cell down `cells` cells. Sprites are placed by their
  // centre, which is the head's, so the picture is 2 * cells - 1 cells tall and its upper part
  // stays clear.
  for (int cells = 1; cells <= kMaxCurtainCells; ++cells) {
    // For 3 cells the picture is 5 cells tall: rows 0 and 1 stay clear, the head is in row 2, the
    // middle one, and the cloth fills rows 3 and 4.
    list.push_back({fmt::format("curtain_{}", cells), kCellPixels, (2 * cells - 1) * kCellPixels,
                    [cells](cairo_t* cr, Box area) {
                      for (int i = 0; i < cells; ++i) {
                        // The cell size comes from area.w, since area.h spans the whole picture.
                        const Box cell{area.x, area.y + area.w * (cells - 1 + i), area.w, area.w};
                        DrawCurtain(cr, cell, i == 0);
                      }
                    }});
  }
  list.push_back(CellSprite("jam", DrawJam));
  for (int thickness = 1; thickness <= 3; ++thickness) {
    list.push_back(CellSprite(fmt::format("ice_{}", thickness), [thickness](cairo_t* cr, Box area) {
      DrawIce(cr, area, thickness);
    }));
  }
}

}  // namespace sweetfall::art
