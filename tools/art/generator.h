#pragma once
// Draws the sprites into a folder: <name>.png for each, and "manifest.json" listing every
// sprite's name, width and height in catalogue order, the pixels per board cell, and the
// aliases: keys the game asks for that stand for one of the sprites.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/aliases.h"
#include "tools/art/sprite.h"

namespace sweetfall::art {

struct SpriteInfo {
  std::string name;
  int width = 0;
  int height = 0;
};

inline constexpr const char* kManifestName = "manifest.json";

// Creates `outDir` if needed and overwrites files of the same names; other files are left
// alone. Throws std::runtime_error when a file cannot be written, and std::logic_error (before
// drawing anything) when an alias names no sprite, repeats a key or shadows a sprite's name.
std::vector<SpriteInfo> WriteSprites(const SpriteList& sprites, const AliasList& aliases,
                                     const std::filesystem::path& outDir);

}  // namespace sweetfall::art
