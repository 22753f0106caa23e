// Pictures of the moment something is hit or used: a burst of what it is made of flying apart
// (jam and glass of a jar, chocolate, bubbles, toffee, cake crumbs, wood splinters), the
// boosters' own strikes (the hammer's blow, the brush's splash of paint, the glove's grip), the
// sparkle of a candy turning special, the halo of the advert's colour bomb and the glow behind
// the five-moves banner. Shards are placed by seeded draws, so every build draws the same.

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/hand.h"
#include "tools/art/ornaments.h"
#include "tools/art/pixel_paint.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"
#include "tools/art/specials.h"

namespace sweetfall::art {
namespace {

const Material kToffeeShard{Hex(0xFFD89A), Hex(0xD88A30), Hex(0x9A5212), Hex(0x4E2604)};
const Material kGlass{Hex(0xFFFFFF), Hex(0xD6F0FF), Hex(0x8CC4E8), Hex(0x4A7FA8)};

enum class Shard { Chunk, Drop, Bubble };

// A soft round glow of `colour` filling `area`.
void DrawGlow(cairo_t* cr, Box area, Rgb colour, double strength) {
  const double r = area.size() / 2;
  PaintPixels(cairo_get_target(cr), [=](double x, double y) {
    const double d = std::hypot(x - area.cx(), y - area.cy()) / r;
    return Rgba{colour, d >= 1 ? 0.0 : strength * std::pow(1 - d, 2)};
  });
}

// `count` pieces of `m` flying out from the centre of `area`, the nearer ones larger.
void DrawBurst(cairo_t* cr, Box area, const Material& m, Shard shard, int count,
               std::uint64_t seed) {
  sf::Random random(seed);
  const double s = area.size();
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * kPi * (i + 0.5 * random.Value()) / count;
    const double reach = s * (0.22 + 0.2 * random.Value());
    const double size = s * (0.16 - 0.06 * (reach / s - 0.22) / 0.2) * (0.8 + 0.4 * random.Value());
    const double cx = area.cx() + std::cos(angle) * reach;
    const double cy = area.cy() + std::sin(angle) * reach;
    const Box box = Box::Centered(cx, cy, size, size);
    switch (shard) {
      case Shard::Chunk: {
        const auto corners =
            RegularCorners(cx, cy, size * 0.55, 3 + random.Range(0, 3), angle + random.Value());
        PaintGlossy(cr,
                    [corners, size](cairo_t* c) { RoundedPolygonPath(c, corners, size * 0.12); }, m,
                    box, {.outline = size * 0.09, .rim = 0.25, .highlight = 0.5, .shadow = false});
        break;
      }
      case Shard::Drop:
        PaintGlossy(cr, CircleShape(cx, cy, size * 0.42), m, box,
                    {.outline = size * 0.09, .rim = 0.2, .highlight = 0.7, .shadow = false});
        break;
      case Shard::Bubble:
        DrawBubble(cr, box.Scaled(1.3), m.base);
        break;
    }
  }
}

// A burst with a glow of its own colour behind it and a twinkle where it came from.
DrawFn Burst(const Material& m, Shard shard, int count, std::uint64_t seed) {
  return [&m, shard, count, seed](cairo_t* cr, Box area) {
    DrawGlow(cr, area, m.light, 0.7);
    DrawBurst(cr, area.Scaled(0.95), m, shard, count, seed);
    DrawSparkle(cr, {area.cx(), area.cy()}, area.size() * 0.2, colours::kWhite);
  };
}

// A gold star of impact with rays, under whatever strikes.
void DrawImpact(cairo_t* cr, Box area) {
  const double s = area.size();
  DrawGlow(cr, area, Hex(0xFFF1A8), 0.9);
  const auto corners = StarCorners(area.cx(), area.cy(), s * 0.42, s * 0.2, 8);
  PaintGlossy(cr, [corners, s](cairo_t* c) { RoundedPolygonPath(c, corners, s * 0.02); },
              materials::kGold, area.Scaled(0.84),
              {.outline = s * 0.02, .rim = 0.2, .highlight = 0.6, .shadow = false});
  DrawSparkle(cr, {area.cx(), area.cy()}, s * 0.22, colours::kWhite);
}

void DrawHammerBlow(cairo_t* cr, Box area) {
  DrawImpact(cr, area.Scaled(0.62).Moved(-area.w * 0.14, area.h * 0.14));
  DrawHammer(cr, area.Scaled(0.62).Moved(area.w * 0.16, -area.h * 0.16));
}

// A splash of paint with a band of every candy colour, and the brush's drops around it.
void DrawPaintSplash(cairo_t* cr, Box area) {
  const double s = area.size();
  DrawGlow(cr, area, colours::kWhite, 0.6);
  const PathFn splash = [area, s](cairo_t* c) {
    BlobPath(c, area.cx(), area.cy(), s * 0.36, 7, 0.3);
  };
  PaintGlossy(cr, splash, materials::kCream, area.Scaled(0.72),
              {.outline = s * 0.03, .rim = 0.2, .highlight = 0.6, .shadow = false},
              [&](cairo_t* c) {
                for (std::size_t i = 0; i < kCandyColours.size(); ++i) {
                  const double y = area.cy() - s * 0.36 + s * 0.12 * static_cast<double>(i);
                  cairo_rectangle(c, area.x, y, area.w, s * 0.12);
                  SetSource(c, CandyMaterial(kCandyColours[i]).base, 0.85);
                  cairo_fill(c);
                }
              });
  for (int i = 0; i < 6; ++i) {
    const double angle = kPi / 3 * i + 0.4;
    const double cx = area.cx() + std::cos(angle) * s * 0.43;
    const double cy = area.cy() + std::sin(angle) * s * 0.43;
    PaintGlossy(cr, CircleShape(cx, cy, s * 0.05),
                CandyMaterial(kCandyColours[static_cast<std::size_t>(i)]),
                Box::Centered(cx, cy, s * 0.1, s * 0.1), {.outline = s * 0.015, .shadow = false});
  }
}

// The glove closing round a piece: a ring of light with the hand in it.
void DrawGloveGrip(cairo_t* cr, Box area, double handScale) {
  const double s = area.size();
  DrawGlow(cr, area, Hex(0xBFE6FF), 0.8);
  cairo_new_path(cr);
  CirclePath(cr, area.cx(), area.cy(), s * 0.42);
  StrokeLine(cr, colours::kWhite, s * 0.05, 0.9);
  DrawHand(cr, area.Scaled(handScale), HandPose::Open);
}

// Stars of every candy colour in a ring: a candy turning into a special.
void DrawColourRing(cairo_t* cr, Box area) {
  const double s = area.size();
  DrawGlow(cr, area, colours::kWhite, 0.8);
  for (std::size_t i = 0; i < kCandyColours.size(); ++i) {
    const double angle = 2 * kPi * static_cast<double>(i) / 6.0 - kPi / 2;
    const double cx = area.cx() + std::cos(angle) * s * 0.34;
    const double cy = area.cy() + std::sin(angle) * s * 0.34;
    const auto corners = StarCorners(cx, cy, s * 0.12, s * 0.055, 5);
    PaintGlossy(cr, [corners, s](cairo_t* c) { RoundedPolygonPath(c, corners, s * 0.01); },
                CandyMaterial(kCandyColours[i]), Box::Centered(cx, cy, s * 0.24, s * 0.24),
                {.outline = s * 0.015, .rim = 0.2, .highlight = 0.6, .shadow = false});
  }
  DrawSparkle(cr, {area.cx(), area.cy()}, s * 0.24, colours::kWhite);
}

// Rays of light turning round the advert's colour bomb, which is drawn over them.
void DrawHalo(cairo_t* cr, Box area) {
  const double s = area.size();
  const int rays = 12;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * i / rays;
    cairo_move_to(cr, area.cx(), area.cy());
    cairo_arc(cr, area.cx(), area.cy(), s * 0.5, a - 0.11, a + 0.11);
    cairo_close_path(cr);
  }
  cairo_pattern_t* fade =
      cairo_pattern_create_radial(area.cx(), area.cy(), s * 0.1, area.cx(), area.cy(), s * 0.5);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.85, 0.3, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  DrawGlow(cr, area.Scaled(0.8), Hex(0xFFF4C0), 0.9);
}

// A wide golden glow with sparkles, behind the five-moves banner's plate and words.
void DrawBannerGlow(cairo_t* cr, Box area) {
  PaintPixels(cairo_get_target(cr), [=](double x, double y) {
    const double dx = (x - area.cx()) / (area.w / 2);
    const double dy = (y - area.cy()) / (area.h / 2);
    const double d = std::sqrt(dx * dx + dy * dy);
    return Rgba{Hex(0xFFE27A), d >= 1 ? 0.0 : 0.85 * std::pow(1 - d, 1.5)};
  });
  sf::Random random(57);
  for (int i = 0; i < 9; ++i) {
    const double x = area.x + area.w * (0.08 + 0.84 * random.Value());
    const double y = area.y + area.h * (0.15 + 0.7 * random.Value());
    DrawSparkle(cr, {x, y}, area.h * (0.06 + 0.06 * random.Value()), colours::kWhite);
  }
}

}  // namespace

void AddHitEffectSprites(SpriteList& list) {
  list.push_back({"fx_hammer", 2 * kCellPixels, 2 * kCellPixels, DrawHammerBlow});
  list.push_back({"fx_brush", kCellPixels, kCellPixels, DrawPaintSplash});
  list.push_back({"fx_glove", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box a) { DrawGloveGrip(cr, a, 0.8); }});
  list.push_back({"fx_glove_grip", kCellPixels, kCellPixels,
                  [](cairo_t* cr, Box a) { DrawGloveGrip(cr, a, 0.62); }});
  list.push_back({"fx_jar_burst", kCellPixels, kCellPixels, [](cairo_t* cr, Box a) {
                    Burst(materials::kJam, Shard::Drop, 9, 11)(cr, a);
                    DrawBurst(cr, a.Scaled(0.8), kGlass, Shard::Chunk, 5, 12);
                  }});
  list.push_back({"fx_jar_crack", kCellPixels, kCellPixels, Burst(kGlass, Shard::Chunk, 7, 13)});
  list.push_back({"fx_choco_break", kCellPixels, kCellPixels,
                  Burst(materials::kChocolate, Shard::Chunk, 8, 14)});
  list.push_back({"fx_bubble_pop", kCellPixels, kCellPixels,
                  Burst(CandyMaterial(CandyColour::Blue), Shard::Bubble, 7, 15)});
  list.push_back(
      {"fx_toffee_break", kCellPixels, kCellPixels, Burst(kToffeeShard, Shard::Chunk, 8, 16)});
  list.push_back({"fx_cake_bite", kCellPixels, kCellPixels, [](cairo_t* cr, Box a) {
                    Burst(materials::kCream, Shard::Chunk, 7, 17)(cr, a);
                    DrawBurst(cr, a.Scaled(0.7), CandyMaterial(CandyColour::Red), Shard::Drop, 5,
                              18);
                  }});
  list.push_back(
      {"fx_crate_break", kCellPixels, kCellPixels, Burst(materials::kWood, Shard::Chunk, 8, 19)});
  list.push_back(
      {"fx_lock_open", kCellPixels, kCellPixels, Burst(materials::kSilver, Shard::Chunk, 6, 20)});
  list.push_back({"fx_colour_change", kCellPixels, kCellPixels, DrawColourRing});
  list.push_back({"fx_offer_halo", 176, 176, DrawHalo});
  list.push_back({"fx_banner_glow", 560, 200, DrawBannerGlow});
}

}  // namespace sweetfall::art
