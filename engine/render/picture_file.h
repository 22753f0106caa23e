#pragma once
// One art picture read from its PNG file into the pixel format every picture and atlas page
// uses, checked against the size the atlas laid it out with. A file that cannot be read, or
// holds a picture of another size, gives an obvious placeholder of the expected size instead: a
// magenta and black checkerboard, which no art looks like, so a broken picture never silently
// disappears. Safe to call on several threads at once once SDL_image's PNG support is started.

#include <SDL_pixels.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/atlas_layout.h"

struct SDL_Surface;

namespace sf {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixel format of every picture and page: the one SDL_image gives an RGBA PNG, so textures
// of pages draw exactly as textures loaded one by one (SDL's software blitters round differently
// for other formats); 32 bits, so pictures copy row by row.
inline constexpr std::uint32_t kPictureFormat = SDL_PIXELFORMAT_ABGR8888;

// The picture in `file` in kPictureFormat, or null with `problem` saying why.
Surface DecodePicture(const std::filesystem::path& file, std::string& problem);

// The checkerboard of `size`, or null when SDL cannot make a surface.
Surface Placeholder(PictureSize size);

struct LoadedPicture {
  Surface surface;         // null only when not even the placeholder could be made
  bool opaque = false;     // every pixel of the surface has full alpha
  std::string unreadable;  // why the file was not used (the surface is then the placeholder)
  std::string problem;     // why there is no surface at all
};

// The picture of `file`, expected to be `size`, with whether it is opaque; `decoded` is the
// file's picture when it has been decoded already (to learn its size).
LoadedPicture LoadPicture(const std::filesystem::path& file, PictureSize size,
                          Surface decoded = nullptr);

}  // namespace sf
