#pragma once
// Draws the sprites into a folder: <name>.png for each, and "manifest.json" listing every
// sprite's name, width and height in catalogue order, with the pixels per board cell.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/sprite.h"

namespace sweetfall::art {

struct SpriteInfo {
  std::string name;
  int width = 0;
  int height = 0;
};

inline constexpr const char* kManifestName = "manifest.json";

// Creates `outDir` if needed and overwrites files of the same names; other files are left
// alone. Throws std::runtime_error when a file cannot be written.
std::vector<SpriteInfo> WriteSprites(const SpriteList& sprites, const std::filesystem::path& outDir);

}  // namespace sweetfall::art
