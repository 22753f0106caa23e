#pragma once
// A sprite is a name, a pixel size and the code that draws it. Board sprites are drawn at
// kCellPixels per board cell and are placed by their centre; the game scales them uniformly.

#include <cairo.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/geometry.h"

namespace sweetfall::art {

inline constexpr int kCellPixels = 128;

// Draws onto a transparent canvas; `area` is the whole canvas.
using DrawFn = std::function<void(cairo_t* cr, Box area)>;

struct Sprite {
  std::string name;
  int width = kCellPixels;
  int height = kCellPixels;
  DrawFn draw;
};

// A sprite of one board cell.
inline Sprite CellSprite(std::string name, DrawFn draw) {
  return {std::move(name), kCellPixels, kCellPixels, std::move(draw)};
}

using SpriteList = std::vector<Sprite>;

}  // namespace sweetfall::art
