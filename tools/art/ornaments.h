#pragma once
// Motifs several families share: soap bubbles around pieces, cracks that grow with damage,
// twinkling sparkles.

#include <cairo.h>

#include <cstdint>

#include "tools/art/colour.h"
#include "tools/art/geometry.h"

namespace sweetfall::art {

// A soap bubble filling the circle in `box`, tinted by `tint`; drawn over whatever it holds.
void DrawBubble(cairo_t* cr, Box box, Rgb tint);

// `count` cracks across `box`, each a jagged line with a branch, from seeded draws: crack i is
// the same in every picture drawn with the same seed, so a picture with more cracks keeps the
// cracks of the one with fewer.
void DrawCracks(cairo_t* cr, Box box, int count, std::uint64_t seed, Rgb colour, double width);

// A four-pointed twinkle centred on `at`.
void DrawSparkle(cairo_t* cr, Point at, double radius, Rgb colour, double alpha = 1.0);

}  // namespace sweetfall::art
