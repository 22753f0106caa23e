// Effect pictures. The three beam pictures per colour are the ones the row and column specials
// fire ("fx_line_<colour>" the coloured beam, "fx_line_light_<colour>" its bright core,
// "fx_line_wide_<colour>" the combined beam of two line specials); each is horizontal, fades out
// at both ends and is stretched along the row (turned a quarter for columns). The rest are
// colourless particles the effects share: a blast ring, a soft glow, a twinkle and a star.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/pixel_paint.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// A horizontal beam: `strands` bright cores spread across the height, each with a glow of
// `glow` (fraction of the height) in `colour`; everything fades toward the ends.
void DrawBeam(cairo_t* cr, Box area, Rgb colour, int strands, double core, double glow) {
  PaintPixels(cairo_get_target(cr), [=](double x, double y) {
    const double u = (x - area.x) / area.w;
    const double ends = std::clamp(std::min(u, 1 - u) / 0.18, 0.0, 1.0);
    double light = 0;
    double white = 0;
    for (int i = 0; i < strands; ++i) {
      const double centre = area.y + area.h * (i + 0.5) / strands;
      const double d = std::abs(y - centre) / area.h;
      light = std::max(light, std::exp(-(d * d) / (glow * glow)));
      white = std::max(white, std::exp(-(d * d) / (core * core)));
    }
    const double alpha = light * ends * ends * (3 - 2 * ends);
    return Rgba{Mix(colour, colours::kWhite, white), std::min(1.0, alpha)};
  });
}

void DrawBlastRing(cairo_t* cr, Box area) {
  const double r = area.size() / 2;
  PaintPixels(cairo_get_target(cr), [=](double x, double y) {
    const double d = std::hypot(x - area.cx(), y - area.cy()) / r;
    const double ring = std::exp(-std::pow((d - 0.78) / 0.1, 2));
    const double inner = std::clamp(1 - d / 0.8, 0.0, 1.0) * 0.35;
    const double alpha = std::max(ring, inner) * std::clamp((1 - d) / 0.08, 0.0, 1.0);
    return Rgba{Mix(Hex(0xFFE27A), colours::kWhite, ring), alpha};
  });
}

void DrawSoftGlow(cairo_t* cr, Box area) {
  const double r = area.size() / 2;
  PaintPixels(cairo_get_target(cr), [=](double x, double y) {
    const double d = std::hypot(x - area.cx(), y - area.cy()) / r;
    const double alpha = d >= 1 ? 0 : std::pow(1 - d, 2);
    return Rgba{colours::kWhite, alpha};
  });
}

void DrawStarParticle(cairo_t* cr, Box area) {
  const double s = area.size();
  const auto corners = StarCorners(area.cx(), area.cy() + s * 0.04, s * 0.46, s * 0.22, 5);
  PaintGlossy(cr, [corners, s](cairo_t* c) { RoundedPolygonPath(c, corners, s * 0.06); },
              materials::kGold, area.Scaled(0.9),
              {.outline = s * 0.05, .rim = 0.2, .highlight = 0.7, .shadow = false});
}

}  // namespace

void AddEffectSprites(SpriteList& list) {
  for (const CandyColour colour : kCandyColours) {
    const Rgb base = CandyMaterial(colour).base;
    const std::string_view name = ColourName(colour);
    list.push_back({fmt::format("fx_line_{}", name), 2 * kCellPixels, kCellPixels / 2,
                    [base](cairo_t* cr, Box area) { DrawBeam(cr, area, base, 1, 0.08, 0.3); }});
    list.push_back(
        {fmt::format("fx_line_light_{}", name), 2 * kCellPixels, kCellPixels / 4,
         [base](cairo_t* cr, Box area) { DrawBeam(cr, area, Lighter(base, 0.5), 1, 0.2, 0.32); }});
    list.push_back({fmt::format("fx_line_wide_{}", name), 2 * kCellPixels, kCellPixels,
                    [base](cairo_t* cr, Box area) { DrawBeam(cr, area, base, 3, 0.035, 0.14); }});
  }
  list.push_back({"fx_blast", 2 * kCellPixels, 2 * kCellPixels, DrawBlastRing});
  list.push_back({"fx_glow", kCellPixels, kCellPixels, DrawSoftGlow});
  list.push_back({"fx_sparkle", kCellPixels / 2, kCellPixels / 2, [](cairo_t* cr, Box area) {
                    DrawSparkle(cr, {area.cx(), area.cy()}, area.size() * 0.48, Hex(0xFFF4B8));
                    DrawSparkle(cr, {area.cx(), area.cy()}, area.size() * 0.3, colours::kWhite);
                  }});
  list.push_back({"fx_star", kCellPixels / 2, kCellPixels / 2, DrawStarParticle});
}

}  // namespace sweetfall::art
