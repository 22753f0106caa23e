#pragma once
// The sprites of the art folder as textures, by sprite key. The folder holds one <name>.png per
// sprite and manifest.json, which lists every sprite (name, width, height), the art's scale
// (pixels_per_cell) and optionally "aliases", an object mapping further keys to sprite names
// (named animations, "<data>/<animation>", shown as a still picture). A key is a sprite name
// or an alias of one; only names the manifest lists are loaded, so a key can never reach
// outside the folder. An aliased key shares its sprite's texture.
//
// A texture is loaded on the first Find of its key and kept until the atlas is destroyed. A key
// the manifest does not list, or whose picture cannot be loaded, gives null and one log line
// the first time; the caller then draws nothing.
//
// Lifetime: the renderer must outlive the atlas; the Log must outlive it too. Pointers returned
// by Find stay valid as long as the atlas. Main thread only.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sf {

// Hashes std::string and std::string_view alike, so lookups by view need no copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

struct Texture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class SpriteAtlas {
 public:
  // Reads `artFolder`/manifest.json; throws DataError naming it when it is missing or malformed.
  SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // How many sprite pixels make one board cell.
  int pixelsPerCell() const { return pixelsPerCell_; }
  // Whether `key` names a listed sprite or an alias of one.
  bool Lists(std::string_view key) const;
  // The texture of `key`, or null (see above).
  const Texture* Find(std::string_view key);

 private:
  // The sprite name `key` stands for: itself or its alias's sprite.
  std::string_view Resolve(std::string_view key) const;
  const Texture* Load(std::string_view asked, const std::string& name);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  Log& log_;
  int pixelsPerCell_ = 0;
  StringSet listed_;
  // Alias key -> listed sprite name.
  StringMap<std::string> aliases_;
  // Every sprite name asked for so far; a null texture marks one that could not be had.
  StringMap<Texture> loaded_;
};

}  // namespace sf
