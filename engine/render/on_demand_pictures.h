#pragma once
// The largest art pictures (full-screen backgrounds, the map's page tiles, the big panels) as
// textures of their own that exist only while they are drawn. A screen shows a few of them at a
// time; keeping them all as textures would hold most of the art's memory for pictures that are
// off screen or belong to another scene.
//
// A picture is decoded on a thread of its own when it should be ready soon (Prefetch: it is
// about to scroll into view), and at once, waiting for a decoding under way, when it is needed
// now (Get). Its texture is made on the main thread: by Get, or by EndFrame once a prefetched
// decoding has finished. A picture neither got nor prefetched for its `keepFrames` frames (each
// picture has its own) is given up in EndFrame, so a panel opened again or a page scrolled back
// to a moment later is not decoded again, while the pictures of a scene left behind, or of map
// pages flung past, go.
//
// A file that cannot be read is drawn as the placeholder of its size (picture_file.h) and logged
// with its file once; a picture whose texture cannot be made gives null and one log line.
//
// Lifetime: the renderer and the Log must outlive it. A pointer from Get is valid until the next
// EndFrame. Destroying it waits for the decodings under way. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/atlas_layout.h"
#include "engine/render/picture_file.h"
#include "engine/render/texture.h"

struct SDL_Renderer;

namespace sf {

class OnDemandPictures {
 public:
  OnDemandPictures(SDL_Renderer* renderer, Log& log);
  ~OnDemandPictures();
  OnDemandPictures(const OnDemandPictures&) = delete;
  OnDemandPictures& operator=(const OnDemandPictures&) = delete;

  // Takes `name`, read from `file` when it is wanted, `size` pixels (its header's size), given
  // up `keepFrames` frames after it was last wanted.
  void Add(std::string name, std::filesystem::path file, PictureSize size, std::int64_t keepFrames);
  bool Holds(std::string_view name) const { return pictures_.contains(name); }
  // The size of a picture it holds, or null.
  const PictureSize* SizeOf(std::string_view name) const;

  // The picture ready to draw, made now when it is not (see above); null when it is not held or
  // cannot be made a texture.
  const Texture* Get(std::string_view name);
  // Starts decoding a held picture that is not ready, and keeps it for its keepFrames again.
  void Prefetch(std::string_view name);
  // Makes the textures of finished decodings and gives up the pictures not wanted lately.
  void EndFrame();

  // How many of the pictures are textures now.
  std::size_t textureCount() const;
  // How many textures have been made so far.
  std::int64_t texturesMade() const { return made_; }

 private:
  struct Picture {
    std::filesystem::path file;
    PictureSize size;
    std::int64_t keepFrames = 0;
    Texture texture;                      // no texture while the picture is not ready
    std::future<LoadedPicture> decoding;  // valid while a decoding is under way
    std::int64_t wantedAt = 0;            // the frame it was last got or prefetched
    bool reported = false;                // its unreadable file has been logged
    bool failed = false;                  // it cannot be made a texture; never tried again
  };

  void StartDecoding(Picture& picture);
  void MakeTexture(std::string_view name, Picture& picture, LoadedPicture loaded);

  SDL_Renderer* renderer_;
  Log& log_;
  std::int64_t frame_ = 0;
  std::int64_t made_ = 0;
  StringMap<Picture> pictures_;
};

}  // namespace sf
