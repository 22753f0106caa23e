#pragma once
// The silhouette and look of each candy colour. Every colour has its own shape so that the six
// stay apart without colour vision: red heart, yellow star, blue ball, green triangle, purple
// diamond, orange cushion square.

#include "tools/art/geometry.h"
#include "tools/art/palette.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {

struct Outline {
  PathFn path;
  Box bounds;  // the box the shape fills, for lighting
};

// The candy's outline fitted into a square `area` (a board cell or an icon), with room left
// around it for the outline and the shadow.
Outline CandyOutline(CandyColour colour, Box area);

// The lit candy in `area`; `decorate` draws over its body, clipped to the outline (stripes,
// ribbons), under the outline and the highlight.
void DrawCandy(cairo_t* cr, CandyColour colour, Box area, const Decoration& decorate = {});

}  // namespace sweetfall::art
