#pragma once
// From the audio table to clip files: every clip the table names is made by its recipe and
// written as OUT_DIR/<clip name>.wav.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/recipe_book.h"

namespace sweetfall::sounds {

struct ClipName {
  std::string name;
  std::size_t line = 0;  // of the table row that first names it, counted from 1
};

// The clip names of an audio table text (column 1 of every row), each once, in table order.
// Throws sf::DataError naming `source` and the line for a row with too few columns or a clip
// name that is not a plain file name (letters, digits, "_" and "-" only).
std::vector<ClipName> ReadClipNames(std::string_view tableText, std::string_view source);

struct WrittenClip {
  std::string name;
  double seconds = 0.0;
  int channels = 0;
};

// Makes and writes every clip of `clips` into `outDir` (created if needed; files of the same
// names are overwritten, others left alone). When any clip has no recipe, nothing is written
// and sf::DataError names `source`, every clip without one and its line. Throws
// std::runtime_error naming the clip when one cannot be made or written. Clips are made in
// parallel on all cores; each is the same whatever thread or order makes it.
std::vector<WrittenClip> WriteClips(const RecipeBook& book, std::span<const ClipName> clips,
                                    const std::filesystem::path& outDir, std::string_view source);

}  // namespace sweetfall::sounds
