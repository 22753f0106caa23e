#pragma once
// Drawings that several families reuse (goal icons show the very pieces they count; the booster
// lock is the padlock; the menus show the coin, the life, the stars and the bars at sizes of their
// own). Each fills the `area` it is given, of any size.

#include <cairo.h>

#include "tools/art/geometry.h"
#include "tools/art/palette.h"

namespace sweetfall::art {

// goal_pieces.cpp
void DrawCherry(cairo_t* cr, Box area);
void DrawWaffle(cairo_t* cr, Box area);
void DrawCake(cairo_t* cr, Box area, int slices);  // slices left, 1..4
void DrawFish(cairo_t* cr, Box area);
void DrawStrawberry(cairo_t* cr, Box area);
// The 2 x 2 strawberry box filling `area`: open (a straw floor for the strawberries) or closed.
void DrawStrawberryBox(cairo_t* cr, Box area, bool lid);

// board_pieces.cpp
void DrawChocolateBlock(cairo_t* cr, Box area, int strength);  // hits left, 1..3
void DrawPadlock(cairo_t* cr, Box area, const Material& metal);

// blockers.cpp
void DrawJam(cairo_t* cr, Box area);

// collectibles.cpp: the animal biscuit of collectible type `type`, fitted into `area`.
void DrawAnimalBiscuit(cairo_t* cr, Box area, int type);

// icons.cpp
void DrawCoin(cairo_t* cr, Box area);
void DrawLife(cairo_t* cr, Box area);    // a heart
void DrawHammer(cairo_t* cr, Box area);  // lying diagonally, the head at the upper right

// ui.cpp
// A gold star, or the dark hollow an unearned star leaves.
void DrawStar(cairo_t* cr, Box area, bool full);
// A dark rounded groove that bars and counters sit in, and the glossy fill of a bar.
void DrawGroove(cairo_t* cr, Box area);
void DrawBarFill(cairo_t* cr, Box area, const Material& m);

}  // namespace sweetfall::art
