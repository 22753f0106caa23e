/*
 * Each picture goes from a bare file and size, through a decoding on a thread, to a texture, and
 * back again once it goes unwanted. Prefetch starts the thread, Get finishes the job at once, and
 * both stamp the picture with the current frame. EndFrame collects finished decodings, drops stale
 * textures and then advances the frame counter the stamps are measured against, so it has to run
 * once per frame, after drawing.
 */
#include "engine/render/on_demand_pictures.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <system_error>
#include <utility>

namespace sf {

OnDemandPictures::OnDemandPictures(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), log_(log) {}

// A picture holds a decoding, a texture or neither. The textures are raw pointers that nothing
// else frees, so this must run while the renderer still exists.
OnDemandPictures::~OnDemandPictures() {
  for (auto& [name, picture] : pictures_) {
    if (picture.decoding.valid()) picture.decoding.wait();
    if (picture.texture.texture != nullptr) SDL_DestroyTexture(picture.texture.texture);
  }
}

void OnDemandPictures::Add(std::string name, std::filesystem::path file, PictureSize size,
                           std::int64_t keepFrames) {
  Picture& picture = pictures_[std::move(name)];
  picture.file = std::move(file);
  picture.size = size;
  picture.keepFrames = keepFrames;
}

const PictureSize* OnDemandPictures::SizeOf(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found != pictures_.end() ? &found->second.size : nullptr;
}

void OnDemandPictures::StartDecoding(Picture& picture) {
  try {
    // The thread gets copies of the path and size, so it touches neither the map nor the Picture;
    // its result comes back only through the future.
    picture.decoding = std::async(std::launch::async, [file = picture.file, size = picture.size] {
      LoadedPicture loaded = LoadPicture(file, size);
      // SDL keeps per-thread state (its error text) that only its own threads free on exit.
      SDL_TLSCleanup();
      return loaded;
    });
  } catch (const std::system_error&) {
    // No thread to be had now: Get decodes the picture when it is needed.
  }
}

const Texture* OnDemandPictures::Get(std::string_view name) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return nullptr;
  Picture& picture = found->second;
  picture.wantedAt = frame_;
  if (picture.texture.texture == nullptr && !picture.failed) {
    // Taking the result with get() waits if needed and leaves the future invalid, so the picture
    // can be decoded anew after it is given up.
    MakeTexture(found->first, picture,
                picture.decoding.valid() ? picture.decoding.get()
                                         : LoadPicture(picture.file, picture.size));
  }
  return picture.texture.texture != nullptr ? &picture.texture : nullptr;
}

void OnDemandPictures::Prefetch(std::string_view name) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return;
  Picture& picture = found->second;
  picture.wantedAt = frame_;
  // Without the valid() test a second Prefetch would replace the running future, whose destructor
  // blocks until its thread is done.
  if (picture.texture.texture == nullptr && !picture.failed && !picture.decoding.valid()) {
    StartDecoding(picture);
  }
}

void OnDemandPictures::MakeTexture(std::string_view name, Picture& picture, LoadedPicture loaded) {
  if (!loaded.unreadable.empty() && !picture.reported) {
    log_.Error(fmt::format("art picture {} cannot be read ({}); it is drawn as a placeholder",
                           picture.file.string(), loaded.unreadable));
    picture.reported = true;
  }
  SDL_Texture* texture = loaded.surface != nullptr
                             ? SDL_CreateTextureFromSurface(renderer_, loaded.surface.get())
                             : nullptr;
  if (texture == nullptr) {
    log_.Error(
        fmt::format("sprite \"{}\" cannot be loaded {}; it is not drawn", name,
                    loaded.surface != nullptr
                        ? fmt::format("onto a texture of {} x {} pixels: {}", picture.size.width,
                                      picture.size.height, SDL_GetError())
                        : loaded.problem));
    // Get and Prefetch both test this flag, so the failure is logged once and not retried every
    // frame.
    picture.failed = true;
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  picture.texture = {texture, 0, 0, picture.size.width, picture.size.height, loaded.opaque};
  ++made_;
}

void OnDemandPictures::EndFrame() {
  for (auto& [name, picture] : pictures_) {
    if (picture.decoding.valid() &&
        picture.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      MakeTexture(name, picture, picture.decoding.get());
    }
    // With keepFrames 2 and a last use in frame 10, the texture survives the EndFrame of frames 10
    // and 11 and goes in that of frame 12, as 12 - 10 >= 2.
    if (picture.texture.texture != nullptr && frame_ - picture.wantedAt >= picture.keepFrames) {
      SDL_DestroyTexture(picture.texture.texture);
      picture.texture = {};
    }
  }
  ++frame_;
}

std::size_t OnDemandPictures::textureCount() const {
  std::size_t count = 0;
  for (const auto& [name, picture] : pictures_) count += picture.texture.texture != nullptr;
  return count;
}

}  // namespace sf
