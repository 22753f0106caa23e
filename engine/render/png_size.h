#pragma once
// The size of a PNG picture read from its header alone (the signature and the IHDR chunk, the
// first 24 bytes), so pictures can be laid out before any is decoded. Plain file reading, no SDL.

#include <filesystem>
#include <optional>

#include "engine/render/atlas_layout.h"

namespace sf {

// The width and height a PNG file's header gives, or nothing when the file cannot be read, is
// not a PNG, or gives a size that is not positive.
std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace sf
