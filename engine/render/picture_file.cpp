/*
 * Turns an image file into pixels of one format, with a fallback that can still be drawn.
 * LoadPicture runs the steps in order: decode the file or take the picture handed in, compare its
 * size, fall back to the checkerboard, then test for full alpha. Read failures come back as text
 * in the result, which leaves logging to the caller.
 */
#include "engine/render/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace sf {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface DecodePicture(const std::filesystem::path& file, std::string& problem) {
  Surface read(IMG_Load(file.string().c_str()));
  if (read != nullptr && read->format->format == kPictureFormat) return read;
  Surface picture(read != nullptr ? SDL_ConvertSurfaceFormat(read.get(), kPictureFormat, 0)
                                  : nullptr);
  // Null here covers both a failed load and a failed conversion; on success `problem` is left
  // untouched.
  if (picture == nullptr) problem = fmt::format("from {}: {}", file.string(), IMG_GetError());
  return picture;
}

Surface Placeholder(PictureSize size) {
  constexpr int kSquare = 16;
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kPictureFormat));
  if (surface == nullptr) return surface;
  const std::uint32_t magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  const std::uint32_t black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
  for (int y = 0; y < size.height; ++y) {
    // Rows are stepped by pitch, which counts bytes, because SDL may pad a row beyond width * 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < size.width; ++x) {
      // Pixel (20, 5) lies in square (1, 0), sum 1, so it is black; (20, 20) lies in (1, 1), sum
      // 2, so it is magenta.
      row[x] = ((x / kSquare + y / kSquare) % 2 == 0) ? magenta : black;
    }
  }
  return surface;
}

namespace {

bool IsOpaque(const SDL_Surface& surface) {
  const std::uint32_t alpha = surface.format->Amask;
  // A format without alpha bits cannot hold a see-through pixel.
  if (alpha == 0) return true;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

}  // namespace

LoadedPicture LoadPicture(const std::filesystem::path& file, PictureSize size, Surface decoded) {
  LoadedPicture loaded;
  std::string problem;
  loaded.surface = decoded != nullptr ? std::move(decoded) : DecodePicture(file, problem);
  if (loaded.surface != nullptr &&
      (loaded.surface->w != size.width || loaded.surface->h != size.height)) {
    problem = fmt::format("from {}: it is {} x {} pixels, its header said {} x {}", file.string(),
                          loaded.surface->w, loaded.surface->h, size.width, size.height);
    // Dropping a picture of the wrong size sends it down the same path as an unreadable file, so
    // any surface returned matches `size`.
    loaded.surface.reset();
  }
  if (loaded.surface == nullptr) {
    loaded.unreadable = std::move(problem);
    loaded.surface = Placeholder(size);
  }
  if (loaded.surface == nullptr) {
    loaded.problem = fmt::format("as a placeholder: {}", SDL_GetError());
  } else {
    loaded.opaque = IsOpaque(*loaded.surface);
  }
  return loaded;
}

}  // namespace sf
