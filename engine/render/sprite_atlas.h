#pragma once
// The sprites of the art folder as textures, by sprite key. The folder holds one <name>.png per
// sprite and manifest.json, which lists every sprite (name, width, height), the art's scale
// (pixels_per_cell) and optionally "aliases", an object mapping further keys to sprite names
// (named animations, "<data>/<animation>", shown as a still picture). A key is a sprite name
// or an alias of one; only names the manifest lists are loaded, so a key can never reach
// outside the folder. An aliased key shares its sprite's texture.
//
// Every listed picture is loaded when the atlas is made, so no frame waits for a file, and the
// pictures share a few large pages (see atlas_layout.h) so that consecutive sprites draw from one
// texture; a picture too large for a page gets a texture of its own. The pages are laid out from
// the PNG headers' sizes and filled one picture at a time, so the decoded pictures are never all
// in memory together. A key the manifest does not list gives null and one log line the first
// time it is asked for; the caller then draws nothing. A listed picture that cannot be read (a
// damaged or missing file) is logged with its file when the atlas is made and drawn as an
// obvious placeholder, a magenta and black checkerboard of its header's or the manifest's size,
// so it never silently disappears; a picture whose texture cannot be made gives null like an
// unlisted key.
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
#include <vector>

#include "engine/core/log.h"
#include "engine/render/atlas_layout.h"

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

// A picture on a texture: the rectangle at (x, y) of width x height pixels in `texture`, which
// may hold other pictures around it.
struct Texture {
  SDL_Texture* texture = nullptr;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class SpriteAtlas {
 public:
  // The side of a page when the renderer allows it; every renderer the game meets takes 2048.
  static constexpr int kPageSide = 2048;
  // The edge pixels copied around each picture on a page; linear filtering reads one beyond.
  static constexpr int kGutter = 2;

  // Reads `artFolder`/manifest.json and loads every sprite it lists; throws DataError naming the
  // manifest when it is missing or malformed. Pages are at most `pageSide` pixels (and never more
  // than the renderer takes).
  SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log,
              int pageSide = kPageSide);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // How many sprite pixels make one board cell.
  int pixelsPerCell() const { return pixelsPerCell_; }
  // Whether `key` names a listed sprite or an alias of one.
  bool Lists(std::string_view key) const;
  // The picture of `key`, or null (see above).
  const Texture* Find(std::string_view key);
  // How many textures hold the pictures (pages and pictures of their own).
  std::size_t textureCount() const { return textures_.size(); }

 private:
  // The sprite name `key` stands for: itself or its alias's sprite.
  std::string_view Resolve(std::string_view key) const;
  void LoadAll(int pageSide);
  // The log line for a key that gives no picture, the first time.
  void ReportMissing(std::string_view asked, std::string_view name);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  Log& log_;
  int pixelsPerCell_ = 0;
  StringSet listed_;
  StringMap<PictureSize> listedSizes_;  // the manifest's size of each sprite
  // Alias key -> listed sprite name.
  StringMap<std::string> aliases_;
  std::vector<SDL_Texture*> textures_;  // owned
  StringMap<Texture> pictures_;         // by sprite name
  // Why a listed sprite has no picture; emptied once it has been logged.
  StringMap<std::string> problems_;
  // Keys that are not in the art and have been logged.
  StringSet reportedUnknown_;
};

}  // namespace sf
