// Full-screen pictures, 720 x 1280 (the screen's content size): the start screen's background
// and the logo, the level map's background and the three pictures of the loading screen. Each
// keeps its busy motifs toward the edges and the bottom, and its middle soft and light, so
// texts and buttons drawn over it stay easy to read.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/random.h"
#include "tools/art/candy.h"
#include "tools/art/families.h"
#include "tools/art/logo.h"
#include "tools/art/ornaments.h"
#include "tools/art/scenery.h"
#include "tools/art/shading.h"
#include "tools/art/specials.h"

namespace sweetfall::art {

namespace {

// Paints each scene back to front on a cairo context, so later shapes cover earlier ones.
// AddSceneSprites only fills the list with names, pixel sizes and draw callbacks; painting happens
// when a callback is run with a box. The map lays one meadow tile three times over a sideways
// gradient, while the loading pictures share one routine that takes its colours, seed and centre
// piece from a LoadingLook. The meadow's placement comes from one fixed random sequence, so adding
// or removing a draw moves whatever is drawn after it.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

// Each lists its shades from lightest to darkest. The bush shades also serve alone: the base tints
// the folds of the ground and the dark one strokes the tufts of grass.
const Material kPinkFrosting{Hex(0xFFD6EA), Hex(0xFF9CC8), Hex(0xE0649E), Hex(0x9A3A6A)};
const Material kMintFrosting{Hex(0xD8FFCC), Hex(0x8EE086), Hex(0x4CAE58), Hex(0x2A7A3A)};
const Material kBush{Hex(0xA8EE8A), Hex(0x58BE4C), Hex(0x2E8A34), Hex(0x185A22)};

void StampCandy(cairo_t* cr, CandyColour colour, Point at, double size, double turn = 0) {
  Stamp(
      cr, Box::Centered(at.x, at.y, size, size),
      [colour](cairo_t* c, Box b) { DrawCandy(c, colour, b); }, 1.0, turn);
}

// The order gives the depth: lollipops are drawn between the hills, so each later hill covers
// whatever part of them it overlaps. Moving a lollipop below the next DrawHill call would put it
// in front of that hill.
void DrawHomeBackground(cairo_t* cr, Box a) {
  FillSky(
      cr, a,
      {{0.0, Hex(0x5CB8FF)}, {0.42, Hex(0xB4E2FF)}, {0.7, Hex(0xEAF7FF)}, {1.0, Hex(0xFFF0F6)}});
  const Point sun = a.At(0.5, 0.25);
  DrawSunburst(cr, sun, a.h * 0.8, 16, colours::kWhite, 0.3);
  DrawGlow(cr, sun, a.w * 0.6, colours::kWhite, 0.7);
  // Clouds are placed in pixels and hang over the side edges. The second starts 230 before the
  // right edge and is 300 wide, so 70 pixels of its box fall outside.
  DrawCloud(cr, {a.x - 70, a.y + 90, 280, 130}, 0.95);
  DrawCloud(cr, {a.right() - 230, a.y + 40, 300, 140}, 0.95);
  DrawCloud(cr, {a.x - 40, a.y + 560, 220, 100}, 0.8);
  DrawCloud(cr, {a.right() - 190, a.y + 660, 240, 110}, 0.85);

  DrawHill(cr, a, {a.h * 0.74, 24, 1.1, 0.5}, kPinkFrosting);
  DrawLollipop(cr, a.At(0.1, 0.78), 270, CandyMaterial(CandyColour::Purple), Radians(-6));
  DrawLollipop(cr, a.At(0.9, 0.77), 310, CandyMaterial(CandyColour::Red), Radians(7));
  DrawLollipop(cr, a.At(0.25, 0.79), 190, CandyMaterial(CandyColour::Orange), Radians(4));
  DrawHill(cr, a, {a.h * 0.82, 28, 1.4, 2.3}, kMintFrosting);
  DrawLollipop(cr, a.At(0.74, 0.87), 210, CandyMaterial(CandyColour::Blue), Radians(-5));
  DrawHill(cr, a, {a.h * 0.91, 20, 1.8, 4.1}, materials::kCream, 110, 5);

  StampCandy(cr, CandyColour::Red, a.At(0.16, 0.93), 150, Radians(-10));
  StampCandy(cr, CandyColour::Yellow, a.At(0.4, 0.965), 120, Radians(8));
  StampCandy(cr, CandyColour::Green, a.At(0.62, 0.94), 110, Radians(-6));
  StampCandy(cr, CandyColour::Blue, a.At(0.86, 0.95), 140);
  DrawSparkle(cr, a.At(0.18, 0.42), 20, colours::kWhite, 0.9);
  DrawSparkle(cr, a.At(0.84, 0.5), 16, colours::kWhite, 0.8);
  DrawSparkle(cr, a.At(0.7, 0.08), 14, colours::kWhite, 0.9);
}

// One tile's worth of the map's meadow; the map draws it three times, a tile apart, so its
// top and bottom rows meet when the map stacks the picture.
void DrawMeadowTile(cairo_t* cr, Box tile) {
  // Seeded anew on every call, so all three copies of the tile draw the same numbers and come out
  // identical. A generator kept between calls would break the match at the seams.
  sf::Random random(2024);
  const auto between = [&random](double low, double high) {
    return low + (high - low) * static_cast<double>(random.Value());
  };
  // Gentle folds of the ground: wavy bands a shade darker, lit along their upper edge.
  for (int k = 0; k < 4; ++k) {
    // Places the four folds at 0.075, 0.325, 0.575 and 0.825 of the tile's height, which is 96,
    // 416, 736 and 1056 for 1280 pixels.
    const double y = tile.y + tile.h * (k + 0.3) / 4;
    const double phase = between(0, 2 * kPi);
    const auto wave = [&](double u) { return 26 * std::sin(2 * kPi * 1.1 * u + phase); };
    constexpr int kSamples = 48;
    // The path is empty here, so the first cairo_line_to acts as a move. The bound is inclusive to
    // reach u = 1, the tile's right edge.
    for (int i = 0; i <= kSamples; ++i) {
      const double u = static_cast<double>(i) / kSamples;
      cairo_line_to(cr, tile.x + tile.w * u, y + wave(u));
    }
    // The lower edge runs back from right to left so that the band closes without crossing itself.
    // Its wave is flattened to 0.6, which lets the thickness vary between about 80 and 100 pixels.
    for (int i = kSamples; i >= 0; --i) {
      const double u = static_cast<double>(i) / kSamples;
      cairo_line_to(cr, tile.x + tile.w * u, y + 90 + wave(u) * 0.6);
    }
    cairo_close_path(cr);
    SetSource(cr, kBush.base, 0.14);
    cairo_fill(cr);
    // cairo_fill has cleared the path, so the upper edge is built again, this time left open for
    // the stroke.
    for (int i = 0; i <= kSamples; ++i) {
      const double u = static_cast<double>(i) / kSamples;
      cairo_line_to(cr, tile.x + tile.w * u, y + wave(u));
    }
    StrokeLine(cr, colours::kWhite, 3, 0.3);
  }
  // Light patches of grass.
  for (int i = 0; i < 9; ++i) {
    const Point at = tile.At(between(0.1, 0.9), between(0, 1));
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, 1.0, 0.55);
    DrawGlow(cr, {0, 0}, between(120, 220), Hex(0xEFFFE0), 0.45);
    cairo_restore(cr);
  }
  // Tufts of grass and little flowers all over, denser at the sides.
  for (int i = 0; i < 70; ++i) {
    const double u = between(0, 1);
    // Pushes an even draw toward both sides: 0.25 becomes 0.125, 0.5 stays and 0.75 becomes 0.875.
    // Half of the tufts thus share the middle three quarters of the width, and the other half
    // crowd into the outer quarter.
    const double side = u < 0.5 ? u * u * 2 : 1 - (1 - u) * (1 - u) * 2;
    const Point at = tile.At(side, between(0, 1));
    cairo_move_to(cr, at.x - 8, at.y - 10);
    cairo_line_to(cr, at.x - 2, at.y);
    cairo_line_to(cr, at.x, at.y - 14);
    cairo_line_to(cr, at.x + 3, at.y);
    cairo_line_to(cr, at.x + 9, at.y - 9);
    StrokeLine(cr, kBush.dark, 3, 0.35);
  }
  constexpr std::array<Rgb, 4> kPetals = {Hex(0xFFFFFF), Hex(0xFFC4DE), Hex(0xFFF0A0),
                                          Hex(0xD8C4FF)};
  for (int i = 0; i < 46; ++i) {
    const double u = between(0, 1);
    const double side = u < 0.5 ? u * u * 2 : 1 - (1 - u) * (1 - u) * 2;
    const Point at = tile.At(side, between(0, 1));
    const double r = between(8, 14);
    BlobPath(cr, at.x, at.y, r, 5, 0.45, between(0, kPi));
    SetSource(cr, kPetals[static_cast<std::size_t>(random.Range(0, 4))], 0.85);
    cairo_fill(cr);
    CirclePath(cr, at.x, at.y, r * 0.32);
    SetSource(cr, materials::kGold.base, 0.9);
    cairo_fill(cr);
  }
  // Bushes and lollipop trees along both edges, clear of the middle where the levels are.
  for (int i = 0; i < 6; ++i) {
    // Sides alternate with i while the kind follows i % 3, so each kind appears once per side:
    // green bushes at 0 and 3, lollipops at 1 and 4, candy floss at 2 and 5.
    const bool left = i % 2 == 0;
    const double y = tile.y + tile.h * (i + between(0.1, 0.6)) / 6;
    const double x = left ? tile.x + between(10, 60) : tile.right() - between(10, 60);
    if (i % 3 == 1) {
      const CandyColour colour = kCandyColours[static_cast<std::size_t>(i) % kCandyColours.size()];
      DrawLollipop(cr, {x, y + 60}, between(150, 190), CandyMaterial(colour),
                   Radians(left ? 6 : -6));
      continue;
    }
    const double r = between(46, 62);
    // Three overlapping circles, each its own subpath, so no line joins them. The outline is
    // stroked after the fill, so the arcs inside the clump show too.
    const PathFn bush = [=](cairo_t* c) {
      CirclePath(c, x - r * 0.7, y + r * 0.2, r * 0.7);
      CirclePath(c, x, y - r * 0.2, r);
      CirclePath(c, x + r * 0.75, y + r * 0.25, r * 0.65);
    };
    // Only steers the gradient in FillLit and clips nothing; the circles reach 1.4 r to either
    // side of x, just inside this box.
    const Box bounds = Box::Centered(x, y, r * 3, r * 2);
    // Green bushes with berries, and pink candy-floss ones.
    const bool floss = i % 3 == 2;
    const Material& leaves = floss ? kPinkFrosting : kBush;
    FillLit(cr, bush, leaves, bounds, {0.4, 0.2});
    StrokeOutline(cr, bush, leaves.outline, 3);
    if (floss) continue;
    for (int berry = 0; berry < 4; ++berry) {
      const Point at{x + between(-r, r), y + between(-r * 0.6, r * 0.4)};
      CirclePath(cr, at.x, at.y, 5);
      SetSource(cr, materials::kCherry.base);
      cairo_fill(cr);
    }
  }
}

void DrawMapBackground(cairo_t* cr, Box a) {
  // The colour changes only from left to right, so every row is the same and the gradient itself
  // has no seam when pictures are stacked.
  cairo_pattern_t* meadow = cairo_pattern_create_linear(a.x, 0, a.right(), 0);
  AddStop(meadow, 0.0, Hex(0x86D47E));
  AddStop(meadow, 0.3, Hex(0xB8EBA6));
  AddStop(meadow, 0.5, Hex(0xC6F0B2));
  AddStop(meadow, 0.7, Hex(0xB8EBA6));
  AddStop(meadow, 1.0, Hex(0x86D47E));
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_set_source(cr, meadow);
  cairo_fill(cr);
  cairo_pattern_destroy(meadow);
  // The copies above and below supply what spills over an edge: a tuft rooted at 1285 in the upper
  // copy's terms lands at 5 here. Going from top to bottom also matters, because the lower tile
  // then lies over the upper one at both seams.
  for (const double dy : {-a.h, 0.0, a.h}) DrawMeadowTile(cr, a.Moved(0, dy));
}

struct LoadingLook {
  Rgb top;
  Rgb bottom;
  // The silhouettes use this value and the sprinkles the next one, so the two scatterings get
  // different seeds.
  std::uint64_t seed;
  // Called without a check, so every look has to set it; calling an empty std::function throws.
  std::function<void(cairo_t*, Box)> feature;  // the picture's centre piece
};

// A glowing sky with faint candy shapes, the centre piece in its upper half and a darker,
// quieter foot for the bar and the percentage.
void DrawLoadingBackground(cairo_t* cr, Box a, const LoadingLook& look) {
  FillSky(cr, a, {{0.0, look.top}, {1.0, look.bottom}});
  const Point centre = a.At(0.5, 0.4);
  DrawSunburst(cr, centre, a.h * 0.85, 20, colours::kWhite, 0.18);
  // The negative inset widens the area by 40 pixels on each side, so silhouettes may be cut by the
  // picture's edge.
  ScatterSilhouettes(cr, a.Inset(-40), 34, look.seed, 90, colours::kWhite, 0.1);
  ScatterSprinkles(cr, a, 50, look.seed + 1, 22, 0.35);
  DrawGlow(cr, centre, a.w * 0.62, colours::kWhite, 0.5);
  look.feature(cr, a);
  // Starts fully transparent at 0.7 of the height, so the rectangle shows no upper edge. It is
  // painted after the centre piece and therefore also dims any part of it that reaches this low.
  cairo_pattern_t* foot = cairo_pattern_create_linear(0, a.y + a.h * 0.7, 0, a.bottom());
  AddStop(foot, 0.0, look.bottom, 0.0);
  AddStop(foot, 1.0, Darker(look.bottom, 0.25), 0.75);
  cairo_rectangle(cr, a.x, a.y + a.h * 0.7, a.w, a.h * 0.3);
  cairo_set_source(cr, foot);
  cairo_fill(cr);
  cairo_pattern_destroy(foot);
}

void CandyTrio(cairo_t* cr, Box a) {
  StampCandy(cr, CandyColour::Yellow, a.At(0.26, 0.44), 230, Radians(-14));
  StampCandy(cr, CandyColour::Blue, a.At(0.74, 0.44), 220, Radians(10));
  // Stamped last to stand in front: its box begins at x = 210 on a 720-wide picture, while the
  // yellow one, before turning, ends near 302.
  StampCandy(cr, CandyColour::Red, a.At(0.5, 0.38), 300);
  DrawSparkle(cr, a.At(0.72, 0.3), 30, colours::kWhite);
  DrawSparkle(cr, a.At(0.2, 0.33), 20, colours::kWhite, 0.9);
}

void BombAndFriends(cairo_t* cr, Box a) {
  const Point middle = a.At(0.5, 0.4);
  for (std::size_t i = 0; i < kCandyColours.size(); ++i) {
    // Six colours at 60 degree steps give -60, 0, 60, 120, 180 and 240 degrees, a full ring;
    // another number of colours would need another step. The ring is slightly wider than high, 250
    // against 230.
    const double angle = Radians(-90 + 60.0 * static_cast<double>(i) + 30);
    StampCandy(cr, kCandyColours[i],
               {middle.x + std::cos(angle) * 250, middle.y + std::sin(angle) * 230}, 130,
               angle * 0.2);
  }
  Stamp(cr, Box::Centered(middle.x, middle.y, 330, 330),
        [](cairo_t* c, Box b) { DrawColourBomb(c, b); });
  DrawSparkle(cr, {middle.x + 120, middle.y - 130}, 34, colours::kWhite);
  DrawSparkle(cr, {middle.x - 140, middle.y + 110}, 22, colours::kWhite, 0.9);
}

void LollipopAndWrappers(cairo_t* cr, Box a) {
  DrawLollipop(cr, a.At(0.5, 0.64), 560, CandyMaterial(CandyColour::Green), Radians(-8));
  // Returns a draw callback that holds its own copy of the colour, since the parameter is gone
  // once this lambda returns.
  const auto wrapped = [](CandyColour colour) {
    return [colour](cairo_t* c, Box b) { DrawSpecial(c, SpecialKind::Wrapped, colour, b); };
  };
  Stamp(cr, Box::Centered(a.w * 0.2, a.h * 0.5, 200, 200), wrapped(CandyColour::Orange), 1.0,
        Radians(-18));
  Stamp(cr, Box::Centered(a.w * 0.8, a.h * 0.46, 190, 190), wrapped(CandyColour::Purple), 1.0,
        Radians(16));
  DrawSparkle(cr, a.At(0.66, 0.2), 28, colours::kWhite);
  DrawSparkle(cr, a.At(0.3, 0.26), 18, colours::kWhite, 0.9);
}

}  // namespace

void AddSceneSprites(SpriteList& list) {
  const std::array<LoadingLook, 3> looks = {{
      {Hex(0xFFA6D0), Hex(0xE8508E), 11, CandyTrio},
      {Hex(0x7CC8FF), Hex(0x6A4ED8), 12, BombAndFriends},
      {Hex(0x9AF0C4), Hex(0x1FA886), 13, LollipopAndWrappers},
  }};
  list.push_back({"home_bg", kScreenWidth, kScreenHeight, DrawHomeBackground});
  list.push_back({"logo", 600, 280, DrawLogo});
  list.push_back({"map_bg", kScreenWidth, kScreenHeight, DrawMapBackground});
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Each callback keeps a copy of its look, because the local array is destroyed when this
    // function returns.
    list.push_back({fmt::format("loading_bg_{}", i), kScreenWidth, kScreenHeight,
                    [look = looks[i]](cairo_t* cr, Box a) { DrawLoadingBackground(cr, a, look); }});
  }
}

}  // namespace sweetfall::art
