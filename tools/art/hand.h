#pragma once
// The cartoon hand shared by the glove booster and the tutorial pointer.

#include <cairo.h>

#include "tools/art/geometry.h"

namespace sweetfall::art {

enum class HandPose { Open, Pointing };

// A white gloved hand in `area`: open and upright (the glove booster), or with the index
// finger pointing to the upper left corner (the pointer; its fingertip is the hot spot).
void DrawHand(cairo_t* cr, Box area, HandPose pose);

}  // namespace sweetfall::art
