#include "engine/render/pixel_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/sdl_error.h"

namespace sf {

Color PixelImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range("PixelImage: pixel outside the picture");
  }
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

void PixelImage::SavePng(const std::filesystem::path& file) const {
  // Color is four bytes r, g, b, a in memory order, which is SDL's RGBA32 on any byte order.
  static_assert(sizeof(Color) == 4);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw SdlError("cannot wrap the picture for saving");
  const int result = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw SdlError("cannot save the picture as " + file.string());
}

}  // namespace sf
