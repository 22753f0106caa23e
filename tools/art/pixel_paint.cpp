/*
 * Blends a computed colour over each pixel of a cairo image surface by writing its memory
 * directly. A pixel is a native-endian 32-bit word with premultiplied alpha in the top byte, then
 * red, green and blue. The flush before and the mark-dirty after keep cairo's view of the surface
 * in step with these direct writes.
 */
#include "tools/art/pixel_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace sweetfall::art {

namespace {

double Channel(std::uint32_t pixel, int shift) {
  return static_cast<double>((pixel >> shift) & 0xFF) / 255.0;
}

std::uint32_t Byte(double value, int shift) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)) << shift;
}

}  // namespace

void PaintPixels(cairo_surface_t* surface, const std::function<Rgba(double x, double y)>& shade) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba top = shade(x + 0.5, y + 0.5);
      // Skipping a clear sample leaves the pixel's exact bytes in place.
      if (top.alpha <= 0) continue;
      unsigned char* at = data + y * stride + x * 4;
      std::uint32_t below = 0;
      std::memcpy(&below, at, sizeof below);
      // Premultiplied "over": result = top * a + below * (1 - a).
      const double a = std::clamp(top.alpha, 0.0, 1.0);
      const double keep = 1.0 - a;
      // Half-transparent black over opaque white gives alpha 0.5 + 1 * 0.5 = 1, stored as 255, and
      // each colour 0.5, which rounds from 127.5 to 128.
      const std::uint32_t pixel = Byte(a + Channel(below, 24) * keep, 24) |
                                  Byte(top.rgb.r * a + Channel(below, 16) * keep, 16) |
                                  Byte(top.rgb.g * a + Channel(below, 8) * keep, 8) |
                                  Byte(top.rgb.b * a + Channel(below, 0) * keep, 0);
      std::memcpy(at, &pixel, sizeof pixel);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace sweetfall::art
