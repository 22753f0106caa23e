/*
 * Serves repeated lookups from a map, misses included; the lock spans the file read, so threads
 * never read at once.
 */
#include "engine/audio/clip_catalog.h"

namespace sf {

std::optional<ClipFile> ClipCatalog::Find(std::string_view resourcePath) {
  const std::lock_guard lock(mutex_);
  const std::string key(resourcePath);
  if (const auto kept = found_.find(key); kept != found_.end()) return kept->second;
  std::optional<ClipFile> clip = FindClipFile(resources_, resourcePath);
  found_.emplace(key, clip);
  return clip;
}

}  // namespace sf
