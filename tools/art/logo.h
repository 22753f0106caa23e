#pragma once
// The game's name as a logo: "Sweetfall" in chunky candy letters along a gentle arch.

#include <cairo.h>

#include "tools/art/geometry.h"

namespace sweetfall::art {

// Fills `area` (wide, about 2 : 1) with the logo.
void DrawLogo(cairo_t* cr, Box area);

// The logo's letters come from fontconfig through cairo, and both keep caches for the rest of
// the process that leak checkers report as lost. Releases them; call only when no cairo object
// is left (cairo and fontconfig start afresh if used again).
void ReleaseFontCaches();

}  // namespace sweetfall::art
