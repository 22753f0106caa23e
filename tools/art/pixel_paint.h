#pragma once
// Sprites computed pixel by pixel (the board frame, whose pieces must join without seams, is
// shaded from the distance to the board's edge rather than drawn as separate strokes).

#include <cairo.h>

#include <functional>

#include "tools/art/colour.h"

namespace sweetfall::art {

struct Rgba {
  Rgb rgb;
  double alpha = 0;  // straight, not premultiplied
};

// Composites `shade`, sampled at pixel centres in canvas coordinates, over the surface.
void PaintPixels(cairo_surface_t* surface, const std::function<Rgba(double x, double y)>& shade);

}  // namespace sweetfall::art
