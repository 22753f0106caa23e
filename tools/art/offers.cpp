// The offers' pictures: the piggy bank (empty and full of coins), its map icon, the hot sale's
// badge, the free reward's gift box and the crown of the win streak.

#include <cairo.h>

#include <cmath>

#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/shading.h"
#include "tools/art/sprite.h"

namespace sweetfall::art {
namespace {

// Each material is a ramp from light to dark. The snout is a deeper pink than the body but ends in
// the same dark colour, so the separately painted parts still look like one animal.
const Material kPiggy{Hex(0xFFE0EA), Hex(0xFF9DBE), Hex(0xE0608C), Hex(0x7A2446)};
const Material kSnout{Hex(0xFFC2D4), Hex(0xFF7FA6), Hex(0xD8507E), Hex(0x7A2446)};
const Material kRuby{Hex(0xFF9AA8), Hex(0xE8203A), Hex(0x9A0A1E), Hex(0x4A0210)};
const Material kSapphire{Hex(0xA8D8FF), Hex(0x2E8BFF), Hex(0x1450B0), Hex(0x0A2A60)};

// A pink piggy bank facing right, standing on four legs, with a coin slot on its back; `full`
// adds coins rising out of the slot and a shine of sparkles.
void DrawPiggyBank(cairo_t* cr, Box area, bool full) {
  // Every measure below is a fraction of the area or of `s`, so the same drawing serves the large
  // sprites and the icon. Painting order gives the depth: what comes later covers what came
  // before.
  const double s = area.size();
  // Used for one coordinate at a time where a box needs x and y apart; the 0 passed for the other
  // is ignored.
  const auto at = [&](double fx, double fy) { return area.At(fx, fy); };
  // Shared by the legs, ears and snout. They cast no shadow, which would otherwise fall on the
  // parts already painted and break the pig up.
  const Gloss part{.outline = s * 0.018, .rim = 0.25, .highlight = 0.35, .shadow = false};
  // Painted before the body, which hides their tops. On a square area they end at 0.84 + 0.08 =
  // 0.92 and the near legs at 0.94, so these seem to stand further back.
  for (const double fx : {0.27, 0.62}) {  // the far legs, a little darker
    const Box leg = Box::Centered(at(fx + 0.05, 0.0).x, at(0, 0.84).y, s * 0.11, s * 0.16);
    PaintGlossy(cr, RoundedRectShape(leg, s * 0.04), kSnout, leg, part);
  }
  // An ear: a rounded triangle leaning back, its base on the head at `base`.
  const auto paintEar = [&](Point base, const Material& m) {
    const PathFn ear = [=](cairo_t* c) {
      RoundedPolygonPath(c,
                         {{base.x - s * 0.035, base.y + s * 0.06},
                          {base.x + s * 0.03, base.y - s * 0.105},
                          {base.x + s * 0.105, base.y + s * 0.045}},
                         s * 0.028);
    };
    PaintGlossy(cr, ear, m, Box::Centered(base.x, base.y, s * 0.16, s * 0.18), part);
  };
  // The body is painted next and covers this ear's foot; the near ear comes after the body and
  // shows whole.
  paintEar(at(0.62, 0.3), kSnout);  // the far ear, in the shade
  const Box body = Box::Centered(at(0.47, 0).x, at(0, 0.56).y, s * 0.74, s * 0.56);
  PaintGlossy(cr, [=](cairo_t* c) { EllipsePath(c, body); }, kPiggy, body,
              {.outline = s * 0.022, .rim = 0.3, .highlight = 0.55});
  for (const double fx : {0.22, 0.56}) {  // the near legs
    const Box leg = Box::Centered(at(fx, 0).x, at(0, 0.86).y, s * 0.12, s * 0.16);
    PaintGlossy(cr, RoundedRectShape(leg, s * 0.045), kPiggy, leg, part);
  }
  paintEar(at(0.5, 0.31), kPiggy);
  // The body's right edge lies at 0.47 + 0.37 = 0.84, the snout's centre, so half of the snout
  // sticks out past the body.
  const Box snout = Box::Centered(at(0.84, 0).x, at(0, 0.58).y, s * 0.16, s * 0.2);
  PaintGlossy(
      cr, [=](cairo_t* c) { EllipsePath(c, snout); }, kSnout, snout, part);
  // Nostrils one above the other, moved slightly right, the way the pig faces.
  for (const double dy : {-0.035, 0.035}) {
    CirclePath(cr, snout.cx() + s * 0.012, snout.cy() + s * dy, s * 0.022);
    SetSource(cr, kPiggy.outline);
    cairo_fill(cr);
  }
  const Point eye = at(0.68, 0.46);
  CirclePath(cr, eye.x, eye.y, s * 0.035);
  SetSource(cr, colours::kInk);
  cairo_fill(cr);
  // The glint goes up and to the right but stays within the eye: its far edge is about 0.028 from
  // the eye's centre, against a radius of 0.035.
  CirclePath(cr, eye.x + s * 0.01, eye.y - s * 0.012, s * 0.012);
  SetSource(cr, colours::kWhite);
  cairo_fill(cr);
  CirclePath(cr, at(0.7, 0.6).x, at(0, 0.6).y, s * 0.045);  // a blush on the cheek
  SetSource(cr, kSnout.base, 0.55);
  cairo_fill(cr);
  // Starts just inside the body's left edge, so no gap shows. The second curve leaves the first in
  // nearly the same direction, which keeps the curl smooth where they meet.
  cairo_move_to(cr, at(0.11, 0.52).x, at(0, 0.52).y);  // the curly tail
  cairo_curve_to(cr, at(0.02, 0.46).x, at(0, 0.46).y, at(0.04, 0.38).x, at(0, 0.38).y,
                 at(0.09, 0.42).x, at(0, 0.42).y);
  cairo_curve_to(cr, at(0.13, 0.46).x, at(0, 0.46).y, at(0.07, 0.5).x, at(0, 0.5).y,
                 at(0.04, 0.47).x, at(0, 0.47).y);
  StrokeLine(cr, kPiggy.outline, s * 0.02);
  if (full) {
    for (int i = 0; i < 3; ++i) {  // coins standing up out of the slot
      const double fx = 0.36 + 0.08 * i;
      // The middle coin sits lower: i = 0, 1, 2 gives heights 0.19, 0.24, 0.19. Coins 0.17 wide
      // stand 0.08 apart, so each overlaps the one before.
      const double fy = 0.24 - 0.05 * ((i + 1) % 2);
      DrawCoin(cr, Box::Centered(at(fx, 0).x, at(0, fy).y, s * 0.17, s * 0.17));
    }
  }
  // Painted after the coins so that it covers the middle one's foot: that coin ends at 0.325 and
  // the slot spans about 0.29 to 0.33.
  const Box slot = Box::Centered(at(0.44, 0).x, at(0, 0.31).y, s * 0.2, s * 0.035);
  RoundedRectPath(cr, slot, s * 0.017);
  SetSource(cr, kPiggy.outline);
  cairo_fill(cr);
  // Kept apart from the coins so that the sparkles go on last, over everything else.
  if (full) {
    DrawSparkle(cr, at(0.18, 0.18), s * 0.07, colours::kWhite);
    DrawSparkle(cr, at(0.8, 0.2), s * 0.06, materials::kGold.light);
    DrawSparkle(cr, at(0.9, 0.84), s * 0.045, colours::kWhite, 0.85);
  }
}

// A round red badge with a white "%": an offer for a short time.
void DrawHotSaleBadge(cairo_t* cr, Box area) {
  const double s = area.size();
  const Point c{area.cx(), area.cy()};
  // The lambda's context is called `p` because `c` is the badge's centre here.
  PaintGlossy(cr, [=](cairo_t* p) { BlobPath(p, c.x, c.y, s * 0.42, 12, 0.08); },
              materials::kButtonRed, area.Scaled(0.86), {.outline = s * 0.03, .highlight = 0.5});
  // The two rings of the percent sign, upper left and lower right, gathered into one path and
  // stroked together.
  for (const double f : {-1.0, 1.0}) {
    // Without a new sub-path cairo would join the second ring to the end of the first with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x + f * s * 0.1, c.y + f * s * 0.1, s * 0.065, 0, 2 * kPi);
  }
  StrokeLine(cr, colours::kWhite, s * 0.05);
  // Runs from lower left to upper right, between the rings. A ring's centre is about 0.14 from
  // this line and its stroke reaches 0.09, so a narrow red gap remains.
  cairo_move_to(cr, c.x - s * 0.13, c.y + s * 0.16);
  cairo_line_to(cr, c.x + s * 0.13, c.y - s * 0.16);
  StrokeLine(cr, colours::kWhite, s * 0.055);
  DrawSparkle(cr, area.At(0.82, 0.16), s * 0.1, colours::kWhite);
}

// A blue gift box tied with a gold ribbon and a bow.
void DrawGiftBox(cairo_t* cr, Box area) {
  const double s = area.size();
  const Box box = Box::Centered(area.cx(), area.At(0, 0.62).y, s * 0.66, s * 0.5);
  PaintGlossy(cr, RoundedRectShape(box, s * 0.05), materials::kButtonBlue, box,
              {.outline = s * 0.03, .highlight = 0.4});
  // Overlaps the box, 0.30 to 0.46 against the box's top at 0.37, and so hides its upper edge; it
  // also juts out 0.05 on either side.
  const Box lid = Box::Centered(area.cx(), area.At(0, 0.38).y, s * 0.76, s * 0.16);
  PaintGlossy(cr, RoundedRectShape(lid, s * 0.04), materials::kButtonBlue, lid,
              {.outline = s * 0.03, .highlight = 0.5, .shadow = false});
  // One strip over both lid and box, from 0.25, just above the lid, down to 0.87, the box's foot.
  // Moving the box or lid means refitting it.
  const Box ribbon = Box::Centered(area.cx(), area.At(0, 0.56).y, s * 0.14, s * 0.62);
  PaintGlossy(cr, RoundedRectShape(ribbon, s * 0.02), materials::kGold, ribbon,
              {.outline = s * 0.022, .rim = 0.2, .highlight = 0.4, .shadow = false});
  // `f` mirrors the loop to the left and right of the centre.
  for (const double f : {-1.0, 1.0}) {
    const Point loop{area.cx() + f * s * 0.13, area.At(0, 0.22).y};
    const PathFn bow = [=](cairo_t* c) {
      cairo_move_to(c, area.cx(), area.At(0, 0.3).y);
      // A single curve that starts and ends at the knot makes the whole teardrop loop. The two
      // middle points only pull it outward; the curve doesn't reach them.
      cairo_curve_to(c, loop.x - f * s * 0.02, loop.y - s * 0.16, loop.x + f * s * 0.16,
                     loop.y - s * 0.02, area.cx(), area.At(0, 0.3).y);
      cairo_close_path(c);
    };
    PaintGlossy(cr, bow, materials::kGold, Box::Centered(loop.x, loop.y, s * 0.3, s * 0.2),
                {.outline = s * 0.022, .rim = 0.2, .highlight = 0.3, .shadow = false});
  }
  DrawSparkle(cr, area.At(0.86, 0.2), s * 0.09, colours::kWhite);
}

// A gold crown with three points, a ruby in the middle and sapphires beside it.
void DrawCrown(cairo_t* cr, Box area) {
  const double s = area.size();
  const auto at = [&](double fx, double fy) { return area.At(fx, fy); };
  // The copied `at` still refers to this call's `area`, so the shape must not be kept after the
  // function returns.
  const PathFn crown = [=](cairo_t* c) {
    RoundedPolygonPath(c,
                       {at(0.14, 0.78), at(0.1, 0.32), at(0.32, 0.52), at(0.5, 0.2), at(0.68, 0.52),
                        at(0.9, 0.32), at(0.86, 0.78)},
                       s * 0.03);
  };
  PaintGlossy(cr, crown, materials::kGold, area.Scaled(0.84), {.outline = s * 0.03});
  // Spans 0.68 to 0.80 and so covers the crown's bottom edge at 0.78 and its lower corners.
  const Box band = Box::Centered(area.cx(), at(0, 0.74).y, s * 0.74, s * 0.12);
  PaintGlossy(cr, RoundedRectShape(band, s * 0.03), materials::kGold, band,
              {.outline = s * 0.025, .highlight = 0.5, .shadow = false});
  const auto gem = [&](Point p, double r, const Material& m) {
    PaintGlossy(cr, CircleShape(p.x, p.y, r), m, Box::Centered(p.x, p.y, 2 * r, 2 * r),
                {.outline = s * 0.018, .rim = 0.2, .highlight = 0.7, .shadow = false});
  };
  // The ruby sits on the crown's face above the band; the sapphires, 0.045 in radius, fit within
  // the band's half height of 0.06.
  gem(at(0.5, 0.56), s * 0.07, kRuby);
  gem(at(0.3, 0.74), s * 0.045, kSapphire);
  gem(at(0.7, 0.74), s * 0.045, kSapphire);
  for (const double fx : {0.1, 0.5, 0.9}) {
    // Gold balls on the three tips, at the same coordinates as in the crown's polygon; change both
    // together. The exact comparison works because `fx` comes straight from the list above.
    gem(at(fx, fx == 0.5 ? 0.2 : 0.32), s * 0.04, materials::kGold);
  }
}

}  // namespace

void AddOfferSprites(SpriteList& list) {
  list.push_back({"piggy_bank", 2 * kCellPixels, 2 * kCellPixels,
                  [](cairo_t* cr, Box a) { DrawPiggyBank(cr, a, false); }});
  list.push_back({"piggy_bank_full", 2 * kCellPixels, 2 * kCellPixels,
                  [](cairo_t* cr, Box a) { DrawPiggyBank(cr, a, true); }});
  // The lambda supplies `full`; the drawings below already have the signature a sprite needs and
  // are passed as they are.
  list.push_back(CellSprite("piggy_icon", [](cairo_t* cr, Box a) { DrawPiggyBank(cr, a, true); }));
  list.push_back(CellSprite("hot_sale_icon", DrawHotSaleBadge));
  list.push_back(CellSprite("free_gift", DrawGiftBox));
  list.push_back(CellSprite("crown", DrawCrown));
}

}  // namespace sweetfall::art
