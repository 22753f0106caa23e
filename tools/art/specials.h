#pragma once
// Special candies, drawn for the board and reused by the booster icons.

#include <cairo.h>

#include "tools/art/geometry.h"
#include "tools/art/palette.h"

namespace sweetfall::art {

enum class SpecialKind {
  Row,      // H: clears its row; three stripes across
  Column,   // V: clears its column; three stripes down
  Wrapped,  // X: area blast; a wrapper with twisted ends
  LetterL,  // L: area blast; gold arrows in an "L", a corner
  LetterT,  // T: area blast; gold arrows in a "T"
};

void DrawSpecial(cairo_t* cr, SpecialKind kind, CandyColour colour, Box area);
// The colour bomb: a chocolate ball covered in sprinkles of all six colours.
void DrawColourBomb(cairo_t* cr, Box area);

}  // namespace sweetfall::art
