// The level map's art: the pages the map stacks (each in tiles, in one of three looks that take
// turns page by page: meadow, candy-floss fields, caramel dunes), with a road winding up every
// page past the level buttons; the base below the first page; the marker balloon and the glow
// under the newest level's button; the bottom tab bar, the sign-in button and its notice dot.
//
// The road follows the same curve as the buttons (two whole sways a page, 150 pixels each way
// from the centre line), so the game's button places and the picture agree; a page starts and
// ends on the centre line, so the pages join into one road.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "tools/art/candy.h"
#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/scenery.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {
namespace {

constexpr int kWidth = 720;
constexpr int kPageHeight = 3304;
constexpr int kTiles = 4;
constexpr int kTileHeight = kPageHeight / kTiles;
constexpr int kBaseHeight = 545;
constexpr double kSway = 150.0;
constexpr double kSwaysPerPage = 2.0;
constexpr double kRoadWidth = 64.0;

struct PageLook {
  Rgb groundEdge;
  Rgb groundMiddle;
  Rgb road;
  Rgb roadEdge;
  Material bush;
  std::uint64_t seed;
};

const std::array<PageLook, 3> kLooks = {{
    {Hex(0x86D47E),
     Hex(0xC6F0B2),
     Hex(0xFFF3D6),
     Hex(0xD9A86A),
     {Hex(0xA8EE8A), Hex(0x58BE4C), Hex(0x2E8A34), Hex(0x185A22)},
     31},
    {Hex(0xF2A6CC),
     Hex(0xFFE0F0),
     Hex(0xFFFFFF),
     Hex(0xD06AA0),
     {Hex(0xFFD6EA), Hex(0xFF9CC8), Hex(0xE0649E), Hex(0x9A3A6A)},
     32},
    {Hex(0xE8B86A),
     Hex(0xFFE6B4),
     Hex(0xFFF8E8),
     Hex(0xB07A3A),
     {Hex(0xFFE0A0), Hex(0xE8A850), Hex(0xB0702A), Hex(0x6A4014)},
     33},
}};

// The road's x in pixels at `height` above the page's bottom.
double RoadX(double height) {
  return kWidth / 2.0 + kSway * std::sin(2.0 * kPi * kSwaysPerPage * height / kPageHeight);
}

// Traces the road through the tile whose bottom is `tileBottom` pixels above the page's bottom,
// a little beyond the tile at both ends so strokes run off the canvas.
void RoadPath(cairo_t* cr, double tileBottom) {
  constexpr int kSamples = 80;
  for (int i = 0; i <= kSamples; ++i) {
    const double height = tileBottom - 60.0 + (kTileHeight + 120.0) * i / kSamples;
    cairo_line_to(cr, RoadX(height), tileBottom + kTileHeight - height);
  }
}

void DrawRoad(cairo_t* cr, double tileBottom, const PageLook& look) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  RoadPath(cr, tileBottom);
  StrokeLine(cr, look.roadEdge, kRoadWidth + 14.0, 0.9);
  RoadPath(cr, tileBottom);
  StrokeLine(cr, look.road, kRoadWidth);
  // Stepping stones of candy colours down the middle.
  const double dashes[] = {6.0, 34.0};
  cairo_set_dash(cr, dashes, 2, 0.0);
  RoadPath(cr, tileBottom);
  StrokeLine(cr, look.roadEdge, 6.0, 0.45);
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

// Scenery away from the road: bushes, lollipops and candies, seeded by the look and the tile.
void DrawScenery(cairo_t* cr, Box a, double tileBottom, const PageLook& look, int tile) {
  sf::Random random(look.seed * 16 + static_cast<std::uint64_t>(tile));
  const auto between = [&random](double low, double high) {
    return low + (high - low) * static_cast<double>(random.Value());
  };
  for (int i = 0; i < 14; ++i) {
    const double y = between(30, a.h - 30);
    const double x = between(40, a.w - 40);
    const double height = tileBottom + kTileHeight - y;
    if (std::abs(x - RoadX(height)) < 150.0) continue;
    const int kind = random.Range(0, 4);
    if (kind == 0) {
      DrawLollipop(cr, {x, y + 60}, between(120, 170),
                   CandyMaterial(kCandyColours[static_cast<std::size_t>(random.Range(0, 6))]),
                   Radians(between(-8, 8)));
    } else if (kind == 1) {
      Stamp(
          cr, Box::Centered(x, y, 70, 70),
          [colour = kCandyColours[static_cast<std::size_t>(random.Range(0, 6))]](
              cairo_t* c, Box b) { DrawCandy(c, colour, b); },
          1.0, between(-0.4, 0.4));
    } else {
      const double r = between(30, 46);
      const PathFn bush = [=](cairo_t* c) {
        CirclePath(c, x - r * 0.7, y + r * 0.2, r * 0.7);
        CirclePath(c, x, y - r * 0.2, r);
        CirclePath(c, x + r * 0.75, y + r * 0.25, r * 0.65);
      };
      FillLit(cr, bush, look.bush, Box::Centered(x, y, r * 3, r * 2), {0.4, 0.2});
      StrokeOutline(cr, bush, look.bush.outline, 3);
    }
  }
  for (int i = 0; i < 10; ++i)
    DrawSparkle(cr, a.At(between(0, 1), between(0, 1)), between(6, 12), colours::kWhite, 0.7);
}

void DrawGround(cairo_t* cr, Box a, const PageLook& look) {
  cairo_pattern_t* ground = cairo_pattern_create_linear(a.x, 0, a.right(), 0);
  AddStop(ground, 0.0, look.groundEdge);
  AddStop(ground, 0.5, look.groundMiddle);
  AddStop(ground, 1.0, look.groundEdge);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
}

void DrawPageTile(cairo_t* cr, Box a, const PageLook& look, int tile) {
  const double tileBottom = static_cast<double>(tile) * kTileHeight;
  DrawGround(cr, a, look);
  DrawScenery(cr, a, tileBottom, look, tile);
  DrawRoad(cr, tileBottom, look);
}

// Below the first page: the road starts at a candy gate on a hill.
void DrawMapBase(cairo_t* cr, Box a) {
  const PageLook& look = kLooks[0];
  DrawGround(cr, a, look);
  DrawHill(cr, a, {a.h * 0.55, 18, 1.2, 0.8}, look.bush, 60, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kWidth / 2.0, -20);
  cairo_line_to(cr, kWidth / 2.0, a.h * 0.5);
  StrokeLine(cr, look.roadEdge, kRoadWidth + 14.0, 0.9);
  cairo_move_to(cr, kWidth / 2.0, -20);
  cairo_line_to(cr, kWidth / 2.0, a.h * 0.5);
  StrokeLine(cr, look.road, kRoadWidth);
  DrawLollipop(cr, a.At(0.33, 0.62), 260, CandyMaterial(CandyColour::Red), Radians(-4));
  DrawLollipop(cr, a.At(0.67, 0.62), 260, CandyMaterial(CandyColour::Blue), Radians(4));
}

// The player's marker: a striped candy balloon with a little basket.
void DrawBalloon(cairo_t* cr, Box a) {
  const double s = a.size();
  const Box ball = Box::Centered(a.cx(), a.y + s * 0.36, s * 0.64, s * 0.68);
  PaintGlossy(
      cr, [ball](cairo_t* c) { EllipsePath(c, ball); }, materials::kCherry, ball,
      {.outline = s * 0.03, .rim = 0.3, .highlight = 0.5},
      [&](cairo_t* c) {
        for (const double dx : {-0.18, 0.18}) {
          EllipsePath(c, Box::Centered(ball.cx() + ball.w * dx, ball.cy(), ball.w * 0.12, ball.h));
          SetSource(c, colours::kWhite, 0.75);
          cairo_fill(c);
        }
      });
  const Box basket = Box::Centered(a.cx(), a.y + s * 0.86, s * 0.26, s * 0.16);
  for (const double dx : {-0.1, 0.1}) {
    cairo_move_to(cr, a.cx() + s * dx * 1.4, ball.bottom() - s * 0.04);
    cairo_line_to(cr, a.cx() + s * dx, basket.y);
    StrokeLine(cr, materials::kChocolate.dark, s * 0.02);
  }
  PaintGlossy(cr, RoundedRectShape(basket, s * 0.04), materials::kChocolate, basket,
              {.outline = s * 0.025, .rim = 0.2, .highlight = 0.3});
}

// A soft golden ring around the newest level's button.
void DrawLevelGlow(cairo_t* cr, Box a) {
  cairo_pattern_t* ring =
      cairo_pattern_create_radial(a.cx(), a.cy(), a.w * 0.3, a.cx(), a.cy(), a.w * 0.5);
  AddStop(ring, 0.0, materials::kGold.light, 0.0);
  AddStop(ring, 0.35, materials::kGold.light, 0.9);
  AddStop(ring, 1.0, materials::kGold.base, 0.0);
  cairo_arc(cr, a.cx(), a.cy(), a.w * 0.5, 0, 2 * kPi);
  cairo_set_source(cr, ring);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
}

// The bottom tab bar: a purple band with a light top edge.
void DrawTabBar(cairo_t* cr, Box a) {
  const Box band = a.Moved(0, a.h * 0.12);
  PaintGlossy(cr, RoundedRectShape(band.Moved(0, 0), a.h * 0.3), materials::kButtonBlue, band,
              {.outline = 4, .rim = 0.3, .highlight = 0.25});
}

// The selected tab's plate.
void DrawTabSelected(cairo_t* cr, Box a) {
  const Box plate = a.Inset(6);
  PaintGlossy(cr, RoundedRectShape(plate, a.h * 0.25), materials::kGold, plate,
              {.outline = 4, .rim = 0.3, .highlight = 0.45});
}

// The sign-in button: a little calendar page with a ring binding and a tick.
void DrawSignButton(cairo_t* cr, Box a) {
  const double s = a.size();
  const Box page = Box::Centered(a.cx(), a.cy() + s * 0.05, s * 0.78, s * 0.72);
  PaintGlossy(cr, RoundedRectShape(page, s * 0.1), materials::kCream, page,
              {.outline = s * 0.04, .rim = 0.2, .highlight = 0.3});
  const Box top{page.x, page.y, page.w, page.h * 0.3};
  PaintGlossy(cr, RoundedRectShape(top, s * 0.08), materials::kCherry, top,
              {.outline = s * 0.03, .rim = 0.2, .highlight = 0.4});
  for (const double fx : {0.3, 0.7}) {
    CirclePath(cr, page.x + page.w * fx, page.y, s * 0.06);
    SetSource(cr, materials::kSilver.base);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, page.x + page.w * 0.3, page.y + page.h * 0.62);
  cairo_line_to(cr, page.x + page.w * 0.46, page.y + page.h * 0.78);
  cairo_line_to(cr, page.x + page.w * 0.74, page.y + page.h * 0.45);
  StrokeLine(cr, materials::kButtonGreen.dark, s * 0.09);
}

// A notice dot: red with a white rim.
void DrawRedDot(cairo_t* cr, Box a) {
  const Box dot = a.Inset(a.w * 0.08);
  PaintGlossy(cr, [dot](cairo_t* c) { EllipsePath(c, dot); }, materials::kCherry, dot,
              {.outline = a.w * 0.08, .rim = 0.3, .highlight = 0.5});
}

}  // namespace

void AddMapSprites(SpriteList& list) {
  for (std::size_t look = 0; look < kLooks.size(); ++look) {
    for (int tile = 0; tile < kTiles; ++tile) {
      list.push_back(
          {fmt::format("map_page_{}_{}", look, tile), kWidth, kTileHeight,
           [look, tile](cairo_t* cr, Box a) { DrawPageTile(cr, a, kLooks[look], tile); }});
    }
  }
  list.push_back({"map_base", kWidth, kBaseHeight, DrawMapBase});
  list.push_back({"map_balloon", 120, 150, DrawBalloon});
  list.push_back({"map_highlight", 220, 220, DrawLevelGlow});
  list.push_back({"map_tab_bar", 720, 150, DrawTabBar});
  list.push_back({"map_tab_selected", 230, 130, DrawTabSelected});
  list.push_back({"sign_button", 110, 110, DrawSignButton});
  list.push_back({"red_dot", 36, 36, DrawRedDot});
}

}  // namespace sweetfall::art
