#pragma once
// A transparent ARGB32 image with its cairo context. The canvas owns both; the context and the
// surface live exactly as long as the canvas. Pixels are premultiplied, as cairo keeps them; PNG
// files written from it are ordinary straight-alpha 8-bit RGBA.

#include <cairo.h>

#include <filesystem>

namespace sweetfall::art {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Throws std::runtime_error naming the file when cairo cannot write it.
  void WritePng(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace sweetfall::art
