#pragma once
// The shared lit look of every sprite: a soft drop shadow, a body lit from the upper left, a
// darker band inside the rim, an outline and a glossy highlight. Each step takes a path builder,
// so any outline gets the same treatment; PaintGlossy runs them all in order.

#include <cairo.h>

#include <functional>

#include "tools/art/colour.h"
#include "tools/art/geometry.h"
#include "tools/art/palette.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {

struct Shadow {
  double dx = 0;
  double dy = 4;
  double blur = 4;  // radius in pixels
  double alpha = 0.35;
};

struct Gloss {
  double outline = 4.5;    // rim line width in pixels; 0 draws none
  double rim = 0.35;       // strength of the darker band inside the outline
  double highlight = 0.8;  // alpha of the highlight; 0 draws none
  bool shadow = true;
  Point light{0.36, 0.3};  // where the light falls, in fractions of the box
};

// Drawn clipped to the outline, over the body and under the outline and highlight.
using Decoration = std::function<void(cairo_t*)>;

void PaintGlossy(cairo_t* cr, const PathFn& path, const Material& m, Box box, const Gloss& g = {},
                 const Decoration& decorate = {});

// The steps of PaintGlossy, for sprites that compose their own order.
void CastShadow(cairo_t* cr, const PathFn& path, const Shadow& shadow = {});
// The shadow of whatever `cover` paints (in the context's coordinates) on a mask of the canvas
// size; for silhouettes that are not one filled path (stroked text).
void CastShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& cover, const Shadow& shadow);
void FillLit(cairo_t* cr, const PathFn& path, const Material& m, Box box, Point light);
void ShadeRim(cairo_t* cr, const PathFn& path, Rgb dark, double width, double alpha);
void StrokeOutline(cairo_t* cr, const PathFn& path, Rgb colour, double width);
void AddHighlight(cairo_t* cr, const PathFn& path, Box box, double alpha);
// Light thrown back from below onto the lower edge.
void AddBounceLight(cairo_t* cr, const PathFn& path, const Material& m, Box box);

// Strokes and clears the current path with round caps and joins.
void StrokeLine(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

// A plain fill fading from `top` to `bottom` over the box.
void FillVertical(cairo_t* cr, const PathFn& path, Box box, Rgb top, Rgb bottom,
                  double alpha = 1.0);
// Runs `draw` with the clip narrowed to `path`.
void Clipped(cairo_t* cr, const PathFn& path, const std::function<void()>& draw);

// Blurs an image surface in place (three box passes each way approximate a Gaussian).
void BlurSurface(cairo_surface_t* surface, double radius);

}  // namespace sweetfall::art
