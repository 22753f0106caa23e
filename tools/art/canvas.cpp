/*
 * Owns a cairo surface and the context that draws on it, and turns the finished pixels into a PNG.
 * Construction either yields a usable pair or throws. WritePng only reads the surface, so drawing
 * can go on after it.
 */
#include "tools/art/canvas.h"

#include <fmt/format.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace sweetfall::art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A context made on a failed surface carries that surface's error, so this one check covers
  // both. The destructor does not run when a constructor throws, hence the releases here.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    throw std::runtime_error(fmt::format("cannot make a {} x {} canvas", width, height));
  }
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width_) *
                                  static_cast<std::size_t>(height_) * 4);
  unsigned char* out = rgba.data();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x, out += 4) {
      std::uint32_t argb = 0;
      // Each pixel is a native-endian 32-bit word, so the shifts below find the channels on either
      // byte order.
      std::memcpy(&argb, data + y * stride + x * 4, sizeof argb);
      const std::uint32_t alpha = argb >> 24;
      for (int c = 0; c < 3; ++c) {
        // Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. Zero alpha must not reach the division.
        const std::uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
        out[c] =
            static_cast<unsigned char>(alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha);
      }
      out[3] = static_cast<unsigned char>(alpha);
    }
  }
  // Fast compression: the files are a fifth larger than at the default level but written
  // nearly three times as fast, and writing is most of the generator's time.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
  }
}

}  // namespace sweetfall::art
