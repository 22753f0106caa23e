// Pictures of the interface's plain surfaces: the text-entry field and the leaderboard's row.

#include "tools/art/families.h"
#include "tools/art/palette.h"
#include "tools/art/shading.h"
#include "tools/art/shape_paths.h"

namespace sweetfall::art {

namespace {

// A white well sunk into the panel: a soft inner shadow along its top edge says "type here".
void DrawTextField(cairo_t* cr, Box area) {
  const Box body = area.Inset(3);
  const PathFn shape = RoundedRectShape(body, body.h * 0.3);
  FillVertical(cr, shape, body, Hex(0xF4EEF8), colours::kWhite);
  ShadeRim(cr, shape, materials::kHudBar.dark, body.h * 0.18, 0.35);
  StrokeOutline(cr, shape, materials::kHudBar.outline, 3);
}

// A near-white plate, so a tint sets the row's colour exactly.
void DrawListRow(cairo_t* cr, Box area) {
  const Box body = area.Inset(4);
  const PathFn shape = RoundedRectShape(body, body.h * 0.25);
  CastShadow(cr, shape, {0, 3, 4, 0.3});
  FillVertical(cr, shape, body, colours::kWhite, Hex(0xEDE6F2));
  StrokeOutline(cr, shape, Hex(0xB9A7C8), 2.5);
}

}  // namespace

void AddFieldSprites(SpriteList& list) {
  const SpriteList sprites = {
      {"text_field", 480, 96, DrawTextField},
      {"list_row", 640, 112, DrawListRow},
  };
  list.insert(list.end(), sprites.begin(), sprites.end());
}

}  // namespace sweetfall::art
