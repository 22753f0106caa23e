/*
 * Paints the backdrop motifs of larger pictures directly in the caller's cairo coordinates. Shapes
 * are passed to the shading helpers as path functions, so that one outline can be filled, clipped
 * to and stroked. Clouds reuse the glow for their highlights and hills reuse the sprinkles as
 * texture, both inside a clip. The scatter functions seed a generator of their own on each call,
 * so no random state carries over between calls. Every motif paints over what is already there,
 * which makes call order the depth order, back to front.
 */
#include "tools/art/scenery.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tools/art/candy.h"
#include "tools/art/canvas.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {

namespace {

// A uniform draw in [low, high).
double Between(sf::Random& random, double low, double high) {
  return low + (high - low) * static_cast<double>(random.Value());
}

}  // namespace

// The piece is finished at full strength first and `alpha` is applied to the whole image, so its
// overlapping layers don't show through one another. `draw` gets a box at the origin, not the
// caller's position. Sizes round up, so a box 100.5 wide gets 101 pixels and loses no edge.
void Stamp(cairo_t* cr, Box box, const DrawFn& draw, double alpha, double turn) {
  const int width = static_cast<int>(std::ceil(box.w));
  const int height = static_cast<int>(std::ceil(box.h));
  Canvas piece(width, height);
  draw(piece.cr(), {0, 0, box.w, box.h});
  cairo_surface_flush(piece.surface());
  cairo_save(cr);
  cairo_translate(cr, box.cx(), box.cy());
  cairo_rotate(cr, turn);
  // With the origin moved to the box centre, the image starts half a box up and left, so the turn
  // pivots on its middle.
  cairo_set_source_surface(cr, piece.surface(), -box.w / 2, -box.h / 2);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void FillSky(cairo_t* cr, Box area, std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, area.y, 0, area.bottom());
  for (const auto& [offset, colour] : stops) AddStop(sky, offset, colour);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  // The context keeps its own reference to the source, so only the creator's reference is dropped
  // here.
  cairo_pattern_destroy(sky);
}

void DrawSunburst(cairo_t* cr, Point centre, double reach, int rays, Rgb colour, double alpha) {
  cairo_pattern_t* fade =
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, reach);
  AddStop(fade, 0.0, colour, alpha);
  AddStop(fade, 0.35, colour, alpha * 0.75);
  AddStop(fade, 1.0, colour, 0.0);
  // Rays and gaps are equally wide: 14 rays give wedges of about 12.9 degrees, one starting every
  // 25.7.
  const double wedge = kPi / rays;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * wedge * i;
    cairo_move_to(cr, centre.x, centre.y);
    cairo_arc(cr, centre.x, centre.y, reach, a, a + wedge);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

void DrawGlow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha) {
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
  AddStop(glow, 0.0, colour, alpha);
  AddStop(glow, 0.5, colour, alpha * 0.45);
  AddStop(glow, 1.0, colour, 0.0);
  CirclePath(cr, centre.x, centre.y, radius);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void DrawCloud(cairo_t* cr, Box box, double alpha) {
  // Puffs as (x, y, radius) in fractions of the box height, over a flat rounded base; the
  // sub-paths all turn the same way, so the fill is their union.
  struct Puff {
    double x, y, r;
  };
  const double h = box.h;
  const std::vector<Puff> puffs = {
      {0.22, 0.62, 0.3}, {0.42, 0.42, 0.38}, {0.64, 0.48, 0.32}, {0.82, 0.64, 0.24}};
  const PathFn cloud = [=](cairo_t* c) {
    // Only x scales with the box width; y and radius follow the height, so puffs stay round in a
    // wide box. In a 180 by 90 box the first sits at (39.6, 55.8) with radius 27.
    for (const Puff& p : puffs) CirclePath(c, box.x + box.w * p.x, box.y + h * p.y, h * p.r);
    RoundedRectPath(c, {box.x + box.w * 0.08, box.y + h * 0.55, box.w * 0.84, h * 0.4}, h * 0.2);
  };
  FillVertical(cr, cloud, box, colours::kWhite, Hex(0xDCE8FA), alpha);
  Clipped(cr, cloud, [&] {
    // A brighter top on each puff, where the sun falls.
    for (const Puff& p : puffs) {
      const Point at{box.x + box.w * p.x - h * p.r * 0.25, box.y + h * (p.y - p.r * 0.45)};
      DrawGlow(cr, at, h * p.r * 0.9, colours::kWhite, alpha * 0.9);
    }
  });
}

// Canvas y grows downward, so the sine is subtracted to raise the crest: crest 500 and swell 14
// give edges between 486 and 514. The gradient starts at the highest of these.
void DrawHill(cairo_t* cr, Box area, const Hill& hill, const Material& m, int sprinkles,
              std::uint64_t seed) {
  constexpr int kSamples = 72;
  const auto crestAt = [&](double u) {
    return hill.crest - hill.swell * std::sin(2 * kPi * hill.waves * u + hill.phase);
  };
  const auto edge = [&](cairo_t* c) {
    for (int i = 0; i <= kSamples; ++i) {
      const double u = static_cast<double>(i) / kSamples;
      const double x = area.x + area.w * u;
      if (i == 0) {
        cairo_move_to(c, x, crestAt(u));
      } else {
        cairo_line_to(c, x, crestAt(u));
      }
    }
  };
  const PathFn shape = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    edge(c);
    cairo_line_to(c, area.right(), area.bottom());
    cairo_line_to(c, area.x, area.bottom());
    cairo_close_path(c);
  };
  const double top = hill.crest - hill.swell;
  FillVertical(cr, shape, {area.x, top, area.w, area.bottom() - top}, m.light, m.base);
  Clipped(cr, shape, [&] {
    // A shaded band just under the crest, then a bright lip on it: a rounded edge of frosting.
    cairo_save(cr);
    // Moving the context before tracing shifts the whole crest line down; the restore makes the
    // next offset count from the true crest again.
    cairo_translate(cr, 0, hill.swell * 0.5 + 14);
    edge(cr);
    StrokeLine(cr, m.dark, 16, 0.18);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    edge(cr);
    StrokeLine(cr, colours::kWhite, 5, 0.6);
    cairo_restore(cr);
    if (sprinkles > 0) {
      // Grains are scattered from the highest crest down, so those landing above a dip are clipped
      // away and fewer than `sprinkles` may show.
      ScatterSprinkles(cr, {area.x, top, area.w, area.bottom() - top}, sprinkles, seed, 16, 0.85);
    }
  });
  // Starting from an empty path keeps the outline to the open crest line, without the hill's sides
  // or bottom.
  cairo_new_path(cr);
  edge(cr);
  StrokeLine(cr, m.outline, 2.5, 0.35);
}

void DrawLollipop(cairo_t* cr, Point foot, double height, const Material& m, double lean) {
  cairo_save(cr);
  cairo_translate(cr, foot.x, foot.y);
  cairo_rotate(cr, lean);
  const double r = height * 0.27;
  const double stick = height * 0.055;
  // The disc's top edge, not its centre, reaches the full height: at height 100 the radius is 27
  // and the centre lies 73 above the foot. The stick runs up to that centre and the disc, painted
  // later, hides its end.
  const Point top{0, -height + r};
  const PathFn stem = [=](cairo_t* c) {
    RoundedRectPath(c, {-stick / 2, top.y, stick, -top.y}, stick / 2);
  };
  FillVertical(cr, stem, {-stick / 2, top.y, stick, -top.y}, colours::kWhite, Hex(0xE8DCEA));
  StrokeOutline(cr, stem, Hex(0x9A8AA8), 2);
  const Box disc = Box::Centered(top.x, top.y, 2 * r, 2 * r);
  PaintGlossy(
      cr, [=](cairo_t* c) { CirclePath(c, top.x, top.y, r); }, m, disc,
      {.outline = height * 0.014, .rim = 0.25, .highlight = 0.55, .shadow = false},
      [&](cairo_t* c) {
        // A white swirl winding out from the middle.
        constexpr int kSteps = 90;
        for (int i = 0; i <= kSteps; ++i) {
          const double t = static_cast<double>(i) / kSteps;
          // Angle and distance both grow evenly with t, giving 2.6 turns spaced about 0.37 r
          // apart; the 0.17 r stroke leaves gaps between them.
          const double a = t * 2.6 * 2 * kPi;
          const double d = r * 0.95 * t;
          const double x = top.x + std::cos(a) * d;
          const double y = top.y + std::sin(a) * d;
          if (i == 0) {
            cairo_move_to(c, x, y);
          } else {
            cairo_line_to(c, x, y);
          }
        }
        StrokeLine(c, colours::kWhite, r * 0.17, 0.85);
      });
  cairo_restore(cr);
}

// Each grain's draws follow those of the one before, so a larger count with the same seed keeps
// the earlier grains and adds more on top. Only centres are held to `area`; ends can stick out
// unless the caller clips.
void ScatterSprinkles(cairo_t* cr, Box area, int count, std::uint64_t seed, double length,
                      double alpha) {
  sf::Random random(seed);
  for (int i = 0; i < count; ++i) {
    const Material& m = CandyMaterial(kCandyColours[static_cast<std::size_t>(random.Range(0, 6))]);
    const Point at = area.At(random.Value(), random.Value());
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, Between(random, 0, kPi));
    const Box grain = Box::Centered(0, 0, length, length * 0.36);
    RoundedRectPath(cr, grain, grain.h / 2);
    SetSource(cr, m.base, alpha);
    cairo_fill(cr);
    RoundedRectPath(
        cr,
        {grain.x + grain.h * 0.4, grain.y + grain.h * 0.15, grain.w - grain.h * 0.8, grain.h * 0.3},
        grain.h * 0.15);
    SetSource(cr, m.light, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void ScatterSilhouettes(cairo_t* cr, Box area, int count, std::uint64_t seed, double size,
                        Rgb colour, double alpha) {
  sf::Random random(seed);
  SetSource(cr, colour, alpha);
  for (int i = 0; i < count; ++i) {
    const CandyColour shape = kCandyColours[static_cast<std::size_t>(random.Range(0, 6))];
    const Point at = area.At(random.Value(), random.Value());
    const double s = size * Between(random, 0.6, 1.2);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, Between(random, -0.5, 0.5));
    CandyOutline(shape, Box::Centered(0, 0, s, s)).path(cr);
    // Restoring undoes the move and turn but keeps the path, which is not part of the saved state,
    // so the silhouettes pile up for the single fill after the loop. Filling each one here would
    // make the translucent colour denser where they overlap.
    cairo_restore(cr);
  }
  cairo_fill(cr);
}

}  // namespace sweetfall::art
