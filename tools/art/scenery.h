#pragma once
// Motifs of the full-screen pictures and the advert card: skies, sun rays, clouds, rolling
// frosting hills, lollipops, scattered sprinkles and candy silhouettes, and stamps of small
// sprites.
//
// Backgrounds are large, and every drop shadow blurs a mask the size of its canvas, so the
// motifs here draw without shadows; a piece that wants its full lit look with shadow is
// stamped: drawn on a canvas the size of its box and painted in.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "tools/art/colour.h"
#include "tools/art/geometry.h"
#include "tools/art/palette.h"
#include "tools/art/sprite.h"

namespace sweetfall::art {

// Draws `draw` on a canvas of its own as large as `box` and paints it into `box`, turned by
// `turn` radians about the box centre.
void Stamp(cairo_t* cr, Box box, const DrawFn& draw, double alpha = 1.0, double turn = 0);

// Fills `area` with a vertical gradient through `stops` (offset 0 at the top, 1 at the bottom).
void FillSky(cairo_t* cr, Box area, std::initializer_list<std::pair<double, Rgb>> stops);

// `rays` soft wedges from `centre`, fading out toward `reach`.
void DrawSunburst(cairo_t* cr, Point centre, double reach, int rays, Rgb colour, double alpha);

// A round white glow, `alpha` at the centre and clear at `radius`.
void DrawGlow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha);

// A fluffy cloud filling `box`, white with a blue-grey belly.
void DrawCloud(cairo_t* cr, Box box, double alpha = 1.0);

struct Hill {
  double crest = 0;  // canvas y of the mean top edge
  double swell = 0;  // height of the waves above and below the crest
  double waves = 1;  // wave count across the area
  double phase = 0;  // radians
};

// A band of frosting from the wavy crest down to the bottom of `area`, lit from above, with
// `sprinkles` seeded grains on it.
void DrawHill(cairo_t* cr, Box area, const Hill& hill, const Material& m, int sprinkles = 0,
              std::uint64_t seed = 1);

// A lollipop standing on `foot`, `height` tall: a stick and a glossy swirled disc.
void DrawLollipop(cairo_t* cr, Point foot, double height, const Material& m, double lean = 0);

// Scattered sprinkles of all six candy colours over `area`, the same for the same seed.
void ScatterSprinkles(cairo_t* cr, Box area, int count, std::uint64_t seed, double length,
                      double alpha);

// Scattered flat candy silhouettes (the six shapes) of `colour` over `area`.
void ScatterSilhouettes(cairo_t* cr, Box area, int count, std::uint64_t seed, double size,
                        Rgb colour, double alpha);

}  // namespace sweetfall::art
