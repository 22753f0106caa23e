#pragma once
// A picture read back from the screen: width x height pixels of 8-bit RGBA, rows from the top.
// Screenshots and pixel tests use it; it owns its pixels and depends on nothing that must stay
// alive.

#include <filesystem>
#include <vector>

#include "engine/scene/vec.h"

namespace sf {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // width * height, row by row from the top

  // The pixel at (x, y); throws std::out_of_range outside the picture.
  Color at(int x, int y) const;
  // Writes the picture as a PNG file; throws PlatformError when it cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace sf
