#pragma once
// The clip files below one asset root, each found and its WAV header read once, then kept:
// headless runs that play the same sounds run after run (and on several threads) share one
// catalog instead of opening every file again. Safe to use from several threads.
//
// Lifetime: the Resources must outlive the catalog, and nothing else may use them meanwhile.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/clip_file.h"
#include "engine/resources/resources.h"

namespace sf {

class ClipCatalog {
 public:
  explicit ClipCatalog(Resources& resources) : resources_(resources) {}
  ClipCatalog(const ClipCatalog&) = delete;
  ClipCatalog& operator=(const ClipCatalog&) = delete;

  // FindClipFile of `resourcePath`, kept after the first time; a DataError is not kept, so every
  // lookup of a broken file reports it.
  std::optional<ClipFile> Find(std::string_view resourcePath);

 private:
  Resources& resources_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::optional<ClipFile>> found_;
};

}  // namespace sf
