#pragma once
// The sprites of the art folder as textures, by sprite key. The folder holds one <name>.png per
// sprite and manifest.json, which lists every sprite (name, width, height), the art's scale
// (pixels_per_cell) and optionally "aliases", an object mapping further keys to sprite names
// (named animations, "<data>/<animation>", shown as a still picture). A key is a sprite name
// or an alias of one; only names the manifest lists are loaded, so a key can never reach
// outside the folder. An aliased key shares its sprite's texture.
//
// A picture larger than a board cell (more than `AtlasOptions::onDemandTexels` pixels: bigger
// icons and buttons, panels, backgrounds, the map's page tiles) is a texture of its own only
// while it is drawn or about to be (see on_demand_pictures.h): a scene shows a small part of the
// art, and the start screen, the map and a level share little of it. It is given up ten seconds
// after it was last drawn, so a scene's pictures are decoded about once while it plays, or a
// tenth of a second after it was last drawn or near the screen for the largest (at least
// `AtlasOptions::largeTexels`), which hold most of the art's memory. Pictures of a cell's size
// or less (the pieces, blockers and effects a board draws by the dozen) are loaded when the
// atlas is made onto shared pages (see atlas_layout.h), so a board draws from one texture:
// llvmpipe pays for every change of texture, and a board of pictures of their own took about a
// quarter longer to draw. A picture too large for a page gets a texture of its own; the
// pages are laid out from the PNG headers' sizes and filled a few pictures at a time, so the
// decoded pictures are never all in memory together. A key the manifest does not list gives
// null and one log line the first time it is asked for; the caller then draws nothing. A listed
// picture that cannot be read (a damaged or missing file) is logged with its file when it is
// loaded and drawn as an obvious placeholder, a magenta and black checkerboard of its header's or
// the manifest's size, so it never silently disappears; a picture whose texture cannot be made
// gives null like an unlisted key.
//
// Lifetime: the renderer must outlive the atlas; the Log must outlive it too. Pointers returned
// by Find stay valid until the next EndFrame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/atlas_layout.h"
#include "engine/render/on_demand_pictures.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sf {

struct AtlasOptions {
  // The side of a page when the renderer allows it; every renderer the game meets takes 2048.
  int pageSide = 2048;
  // Pictures of more than this many pixels (a board cell's picture) are textures only while drawn.
  std::int64_t onDemandTexels = std::int64_t{128} * 128 + 1;
  // Frames an on-demand picture stays after it was last drawn or wanted: ten seconds at 60 a
  // second...
  std::int64_t keepFrames = 600;
  // ...and a tenth of a second for one of at least `largeTexels` pixels (1 MB of pixels): the
  // renderer keeps wanting what is within a screen of the view, so what goes is what a scroll
  // has left behind or a closed panel showed.
  std::int64_t largeTexels = std::int64_t{512} * 512;
  std::int64_t keepLargeFrames = 6;
};

class SpriteAtlas {
 public:
  // The edge pixels copied around each picture on a page; linear filtering reads one beyond.
  static constexpr int kGutter = 2;

  // Reads `artFolder`/manifest.json and loads every sprite it lists; throws DataError naming the
  // manifest when it is missing or malformed. Pages are at most `options.pageSide` pixels (and
  // never more than the renderer takes).
  SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log,
              AtlasOptions options = {});
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // How many sprite pixels make one board cell.
  int pixelsPerCell() const { return pixelsPerCell_; }
  // Whether `key` names a listed sprite or an alias of one.
  bool Lists(std::string_view key) const;
  // The picture of `key`, or null (see above); an on-demand picture is made now if it is not.
  const Texture* Find(std::string_view key);
  // The size of the picture of `key` without making it, or none where Find gives null.
  std::optional<PictureSize> SizeOf(std::string_view key) const;
  // Starts making the picture of `key` if it is on demand (it is about to be drawn).
  void Prefetch(std::string_view key) { onDemand_.Prefetch(Resolve(key)); }
  // Ends the frame for the on-demand pictures; call once per frame after drawing.
  void EndFrame() { onDemand_.EndFrame(); }
  // How many on-demand pictures have been given a texture so far.
  std::int64_t picturesMade() const { return onDemand_.texturesMade(); }
  // How many textures hold the pictures now (pages, and pictures of their own).
  std::size_t textureCount() const { return textures_.size() + onDemand_.textureCount(); }

 private:
  // The sprite name `key` stands for: itself or its alias's sprite.
  std::string_view Resolve(std::string_view key) const;
  struct PendingPicture;
  void LoadAll(int pageSide, const AtlasOptions& options);
  // The pictures that go onto pages or textures of their own now, by name; the on-demand ones
  // are handed to onDemand_.
  std::vector<PendingPicture> ListPictures(const AtlasOptions& options);
  // Puts a prepared picture onto its page (of `pageSize`), or a texture of its own without one.
  void Place(PendingPicture& picture, const AtlasLayout::Place& at, SDL_Texture* page,
             PictureSize pageSize);
  void Failed(const std::string& name, PictureSize size);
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
  StringMap<Texture> pictures_;         // by sprite name, those made with the atlas
  OnDemandPictures onDemand_;
  // Why a listed sprite has no picture; emptied once it has been logged.
  StringMap<std::string> problems_;
  // Keys that are not in the art and have been logged.
  StringSet reportedUnknown_;
};

}  // namespace sf
