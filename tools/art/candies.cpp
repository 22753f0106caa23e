// The six plain candies, their highlighted versions, and the caramel variants (a candy set in
// a glaze of caramel that holds it in place until the first hit frees it).

#include <fmt/format.h>

#include "tools/art/candy.h"
#include "tools/art/families.h"
#include "tools/art/glow.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

const Material kCaramel{Hex(0xFFE2A8), Hex(0xE8A040), Hex(0xA8600E), Hex(0x5A3006)};

// A translucent amber slab over the candy, thicker at the rim, with drips along the bottom.
void DrawCaramelGlaze(cairo_t* cr, Box area) {
  const double s = area.size();
  const Box slab = area.Inset(s * 0.05);
  const PathFn glaze = [slab, s](cairo_t* c) {
    const double r = s * 0.2;
    const double drip = s * 0.055;
    cairo_new_sub_path(c);
    cairo_arc(c, slab.right() - r, slab.y + r, r, -kPi / 2, 0);
    cairo_arc(c, slab.right() - r, slab.bottom() - r, r, 0, kPi / 2);
    for (const double f : {0.64, 0.3}) {
      const double x = slab.x + slab.w * f;
      cairo_line_to(c, x + drip, slab.bottom());
      cairo_arc(c, x, slab.bottom(), drip, 0, kPi);
    }
    cairo_arc(c, slab.x + r, slab.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(c, slab.x + r, slab.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(c);
  };
  FillVertical(cr, glaze, slab, kCaramel.light, kCaramel.base, 0.34);
  ShadeRim(cr, glaze, kCaramel.dark, s * 0.16, 0.55);
  StrokeOutline(cr, glaze, kCaramel.outline, s * 0.025);
  AddHighlight(cr, glaze, slab, 0.75);
}

}  // namespace

void AddCandySprites(SpriteList& list) {
  for (const CandyColour colour : kCandyColours) {
    const std::string_view name = ColourName(colour);
    AddWithGlow(list, {fmt::format("candy_{}", name), kCellPixels, kCellPixels,
                       [colour](cairo_t* cr, Box area) { DrawCandy(cr, colour, area); }});
    list.push_back({fmt::format("candy_{}_caramel", name), kCellPixels, kCellPixels,
                    [colour](cairo_t* cr, Box area) {
                      DrawCandy(cr, colour, area.Scaled(0.86));
                      DrawCaramelGlaze(cr, area);
                    }});
  }
}

}  // namespace sweetfall::art
