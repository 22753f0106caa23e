// Collectibles: animal biscuits frozen under the ice, one picture per collectible type. A
// collectible covers a block of cells, so its picture is that block's size: "collect_<type>"
// is (columns x rows) cells, drawn at the block's centre.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// Size in board cells; AddCollectibleSprites multiplies it by kCellPixels to get the picture size,
// so {3, 2} is three cells wide and two tall.
struct BlockShape {
  int columns;
  int rows;
};

// Indexed by collectible type: one cell, two across, two up, a 2 x 2 square, three across by
// two up, two across by three up, a 3 x 3 square.
constexpr std::array<BlockShape, 7> kShapes = {
    {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}};

enum class Ears { None, Round, Pointed, Long, Floppy };
enum class Snout { Beak, Nose, Muzzle, Pig };

// Recipe that DrawEars and DrawFace turn into a face. Besides the ears and nose, `inner` colours
// the beak and the pig's snout, and a lighter mix of it fills the muzzle.
struct Animal {
  Material fur;
  Rgb inner;  // inside of the ears, the nose
  Ears ears;
  Snout snout;
  // Also makes round ears dark without an inner disc, and turns the eyes white with a dark pupil
  // so they show on the patches.
  bool eyePatches = false;
  bool faceMask = false;  // a lighter face on a dark head
};

// A deep golden bake with a dark rim, so the biscuit reads around the candy that sits on it.
const Material kBiscuit{Hex(0xFFD98A), Hex(0xE09A3A), Hex(0x9A5A14), Hex(0x4A2606)};
const Rgb kEye = Hex(0x23121E);
const Rgb kBlush = Hex(0xFF7A9A);

// Indexed by collectible type: chick, cat, bunny, bear, piglet, penguin, panda.
const std::array<Animal, 7> kAnimals = {{
    {{Hex(0xFFF6B0), Hex(0xFFD83A), Hex(0xE0A010), Hex(0x7A5204)},
     Hex(0xFF9A2A),
     Ears::None,
     Snout::Beak},
    {{Hex(0xFFE0B8), Hex(0xF5A95C), Hex(0xC87430), Hex(0x6A3A10)},
     Hex(0xFFA8B8),
     Ears::Pointed,
     Snout::Nose},
    {{Hex(0xFFFFFF), Hex(0xF6EEF4), Hex(0xD0C0D0), Hex(0x6A5468)},
     Hex(0xFFA8C0),
     Ears::Long,
     Snout::Nose},
    {{Hex(0xE0B890), Hex(0xB47A48), Hex(0x7E4E26), Hex(0x3E220C)},
     Hex(0xF0D0A8),
     Ears::Round,
     Snout::Muzzle},
    {{Hex(0xFFE0EA), Hex(0xFFAFC8), Hex(0xE07A9A), Hex(0x7A2E48)},
     Hex(0xFF86A8),
     Ears::Floppy,
     Snout::Pig},
    {{Hex(0x6A7EB8), Hex(0x2E3E72), Hex(0x18204A), Hex(0x0A0E24)},
     Hex(0xFFA02A),
     Ears::None,
     Snout::Beak,
     false,
     true},
    {{Hex(0xFFFFFF), Hex(0xF2F2F6), Hex(0xC8C8D4), Hex(0x2A2A34)},
     Hex(0x2A2A34),
     Ears::Round,
     Snout::Muzzle,
     true},
}};

// cairo_fill empties the current path, so the shape has to be traced again before each call.
void Fill(cairo_t* cr, Rgb colour, double alpha = 1.0) {
  SetSource(cr, colour, alpha);
  cairo_fill(cr);
}

// Draws both ears from one set of offsets, mirrored by side = -1 and 1. DrawFace calls this before
// painting the head, so the head covers the roots of the ears.
void DrawEars(cairo_t* cr, const Animal& a, double cx, double cy, double r) {
  const Gloss earGloss{.outline = r * 0.07, .rim = 0.25, .highlight = 0.3, .shadow = false};
  for (const int side : {-1, 1}) {
    switch (a.ears) {
      case Ears::None:
        break;
      case Ears::Round: {
        const Point at{cx + side * r * 0.72, cy - r * 0.72};
        const Material fur =
            a.eyePatches ? Material{Hex(0x5A5A66), Hex(0x2A2A34), Hex(0x101016), Hex(0x08080C)}
                         : a.fur;
        PaintGlossy(
            cr, [=](cairo_t* c) { CirclePath(c, at.x, at.y, r * 0.34); }, fur,
            Box::Centered(at.x, at.y, r * 0.68, r * 0.68), earGloss);
        if (!a.eyePatches) {
          CirclePath(cr, at.x, at.y, r * 0.17);
          Fill(cr, a.inner);
        }
        break;
      }
      case Ears::Pointed:
      case Ears::Floppy: {
        // Pointed and floppy ears are the same triangle with a different tip: a pointed tip stands
        // 1.15 r above the head's centre, a floppy one only 0.75 r but farther out, at 1.05 r
        // instead of 0.9 r.
        const bool floppy = a.ears == Ears::Floppy;
        const std::vector<Point> ear = {
            {cx + side * r * 0.25, cy - r * 0.8},
            {cx + side * r * (floppy ? 1.05 : 0.9), cy - r * (floppy ? 0.75 : 1.15)},
            {cx + side * r * 0.88, cy - r * 0.3}};
        PaintGlossy(
            cr, [ear, r](cairo_t* c) { RoundedPolygonPath(c, ear, r * 0.14); }, a.fur,
            Box::Centered(cx + side * r * 0.65, cy - r * 0.75, r * 0.7, r * 0.7), earGloss);
        const std::vector<Point> inner = {
            {cx + side * r * 0.4, cy - r * 0.72},
            {cx + side * r * (floppy ? 0.92 : 0.82), cy - r * (floppy ? 0.72 : 0.98)},
            {cx + side * r * 0.78, cy - r * 0.45}};
        RoundedPolygonPath(cr, inner, r * 0.08);
        Fill(cr, a.inner, 0.9);
        break;
      }
      case Ears::Long: {
        const Box ear = Box::Centered(cx + side * r * 0.36, cy - r * 1.05, r * 0.42, r * 1.0);
        PaintGlossy(
            cr, [ear](cairo_t* c) { EllipsePath(c, ear); }, a.fur, ear, earGloss);
        EllipsePath(cr, ear.Scaled(0.55).Moved(0, r * 0.05));
        Fill(cr, a.inner);
        break;
      }
    }
  }
}

// Paints from back to front: ears, head, then for each side patch, eye, glint and blush, and the
// snout last. `r` is half the head's width; the head is slightly flattened, to 0.92 of its width.
void DrawFace(cairo_t* cr, const Animal& a, double cx, double cy, double r) {
  DrawEars(cr, a, cx, cy, r);
  const Box head = Box::Centered(cx, cy, 2 * r, 2 * r * 0.92);
  PaintGlossy(
      cr, [head](cairo_t* c) { EllipsePath(c, head); }, a.fur, head,
      {.outline = r * 0.07, .rim = 0.25, .highlight = 0.45},
      [&](cairo_t* c) {
        if (a.faceMask) {
          EllipsePath(c, Box::Centered(cx, cy + r * 0.18, r * 1.5, r * 1.3));
          Fill(c, colours::kWhite);
        }
      });
  for (const int side : {-1, 1}) {
    const Point eye{cx + side * r * 0.36, cy - r * 0.02};
    if (a.eyePatches) {
      cairo_save(cr);
      cairo_translate(cr, eye.x, eye.y + r * 0.04);
      // The sign of the angle mirrors the tilt, so the tops of the two patches lean toward each
      // other. Cairo transforms points as the path is built, so the ellipse stays tilted after the
      // restore and the fill runs with the normal matrix.
      cairo_rotate(cr, side * Radians(-25));
      EllipsePath(cr, Box::Centered(0, 0, r * 0.42, r * 0.56));
      cairo_restore(cr);
      Fill(cr, Hex(0x2A2A34));
    }
    EllipsePath(cr, Box::Centered(eye.x, eye.y, r * 0.2, r * 0.26));
    Fill(cr, a.eyePatches ? colours::kWhite : kEye);
    if (a.eyePatches) {
      CirclePath(cr, eye.x, eye.y + r * 0.02, r * 0.07);
      Fill(cr, kEye);
    }
    // The glint is shifted up and left on both eyes rather than mirrored, as if one light shone on
    // the face.
    CirclePath(cr, eye.x - r * 0.04, eye.y - r * 0.05, r * 0.045);
    Fill(cr, colours::kWhite);
    EllipsePath(cr, Box::Centered(cx + side * r * 0.6, cy + r * 0.3, r * 0.3, r * 0.16));
    Fill(cr, kBlush, 0.6);
  }
  // Height of the snout's centre; beak, muzzle, nose and mouth are all placed from it.
  const double my = cy + r * 0.32;
  switch (a.snout) {
    case Snout::Beak: {
      const std::vector<Point> beak = {
          {cx - r * 0.18, my - r * 0.08}, {cx + r * 0.18, my - r * 0.08}, {cx, my + r * 0.14}};
      RoundedPolygonPath(cr, beak, r * 0.05);
      SetSource(cr, a.inner);
      // Keeps the path, so the same outline can be stroked in a darker shade on top of the fill.
      cairo_fill_preserve(cr);
      SetSource(cr, Darker(a.inner, 0.5));
      cairo_set_line_width(cr, r * 0.04);
      cairo_stroke(cr);
      break;
    }
    case Snout::Nose:
    case Snout::Muzzle:
    case Snout::Pig: {
      // A plain nose has no oval behind it; the muzzle and the pig's snout get one first, and the
      // nostrils or nose and mouth go on top.
      if (a.snout != Snout::Nose) {
        const Box muzzle = Box::Centered(cx, my, r * (a.snout == Snout::Pig ? 0.5 : 0.62), r * 0.4);
        EllipsePath(cr, muzzle);
        SetSource(cr, a.snout == Snout::Pig ? a.inner : Lighter(a.inner, 0.4));
        cairo_fill_preserve(cr);
        SetSource(cr, a.fur.outline, 0.5);
        cairo_set_line_width(cr, r * 0.035);
        cairo_stroke(cr);
      }
      if (a.snout == Snout::Pig) {
        for (const int side : {-1, 1}) {
          EllipsePath(cr, Box::Centered(cx + side * r * 0.1, my, r * 0.08, r * 0.13));
          Fill(cr, a.fur.outline, 0.8);
        }
      } else {
        EllipsePath(cr, Box::Centered(cx, my - r * 0.06, r * 0.18, r * 0.12));
        Fill(cr, a.snout == Snout::Nose ? a.inner : kEye);
        // The mouth is two mirrored curves that meet just under the nose at (cx, my + 0.03 r),
        // which gives the middle its small upward point.
        cairo_move_to(cr, cx - r * 0.12, my + r * 0.08);
        cairo_curve_to(cr, cx - r * 0.06, my + r * 0.14, cx, my + r * 0.1, cx, my + r * 0.03);
        cairo_curve_to(cr, cx, my + r * 0.1, cx + r * 0.06, my + r * 0.14, cx + r * 0.12,
                       my + r * 0.08);
        SetSource(cr, kEye);
        cairo_set_line_width(cr, r * 0.04);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

}  // namespace

// Draws the biscuit over the whole block and one face at its centre. Margins, corner radius, line
// widths and face are measured from the short side, so a 3 x 2 block gets a face sized for two
// cells, not one stretched to the block's shape.
void DrawAnimalBiscuit(cairo_t* cr, Box area, int type) {
  const double unit = std::min(area.w, area.h);
  const Box biscuit = area.Inset(unit * 0.05);
  const PathFn shape = [biscuit, unit](cairo_t* c) { RoundedRectPath(c, biscuit, unit * 0.2); };
  PaintGlossy(cr, shape, kBiscuit, biscuit,
              {.outline = unit * 0.035, .rim = 0.3, .highlight = 0.35}, [&](cairo_t* c) {
                RoundedRectPath(c, biscuit.Inset(unit * 0.08), unit * 0.13);
                SetSource(c, kBiscuit.dark, 0.5);
                cairo_set_line_width(c, unit * 0.02);
                // Round caps add half the line width at each end, so a dash of 0.01 unit shows as
                // a stitch 0.03 unit long, with 0.04 unit between stitches.
                const std::array<double, 2> dashes = {unit * 0.01, unit * 0.06};
                cairo_set_dash(c, dashes.data(), 2, 0);
                cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(c);
                // The dash pattern stays set on the context after the stroke, so it is cleared to
                // keep later lines solid.
                cairo_set_dash(c, nullptr, 0, 0);
                // Sugar sprinkles on the part of the biscuit the face leaves free.
                sf::Random random(static_cast<std::uint64_t>(type) + 3);
                // Ten tries for each short-side square of area: a 2 x 2 block gets 10, a 3 x 2
                // block 6 / 4 * 10 = 15, a 2 x 1 block 20.
                const int sprinkles = static_cast<int>(area.w * area.h / (unit * unit) * 10);
                for (int i = 0; i < sprinkles; ++i) {
                  const Point p = biscuit.Inset(unit * 0.14).At(random.Value(), random.Value());
                  // A sprinkle that would land near the face is dropped, not tried again, so fewer
                  // than `sprinkles` may appear.
                  if (std::hypot(p.x - area.cx(), p.y - area.cy()) < unit * 0.42) continue;
                  cairo_save(c);
                  cairo_translate(c, p.x, p.y);
                  // Half a turn covers every direction, because a bar looks the same turned by 180
                  // degrees.
                  cairo_rotate(c, random.Range(0.0f, static_cast<float>(kPi)));
                  RoundedRectPath(c, Box::Centered(0, 0, unit * 0.07, unit * 0.028), unit * 0.014);
                  cairo_restore(c);
                  SetSource(c, CandyMaterial(kCandyColours[static_cast<std::size_t>(i % 6)]).base);
                  cairo_fill(c);
                }
              });
  // The face sits 0.06 unit below the centre to leave room for the ears. The long ears reach 1.55
  // r = 0.496 unit above the face's centre, so 0.436 above the block's, just inside the biscuit's
  // edge at 0.45. A type past the last animal wraps round, 7 giving the chick again.
  DrawFace(cr, kAnimals[static_cast<std::size_t>(type) % kAnimals.size()], area.cx(),
           area.cy() + unit * 0.06, unit * 0.32);
}

// Adds two sprites per type, the block picture and its goal icon. The loop runs over kShapes while
// the drawing indexes kAnimals, so a new type needs an entry at the same place in both tables. The
// lambdas copy `type` because they are called after the loop has ended.
void AddCollectibleSprites(SpriteList& list) {
  for (std::size_t type = 0; type < kShapes.size(); ++type) {
    const BlockShape shape = kShapes[type];
    list.push_back(
        {fmt::format("collect_{}", type), shape.columns * kCellPixels, shape.rows * kCellPixels,
         [type](cairo_t* cr, Box area) { DrawAnimalBiscuit(cr, area, static_cast<int>(type)); }});
    // The goal icon of a level collecting this biscuit: the same animal on one cell.
    list.push_back(
        {fmt::format("goal_biscuit_{}", type), kCellPixels, kCellPixels,
         [type](cairo_t* cr, Box area) { DrawAnimalBiscuit(cr, area, static_cast<int>(type)); }});
  }
}

}  // namespace sweetfall::art
