/*
 * Resolves a resource path to a WAV file and pairs it with its clip name and header data.
 */
#include "engine/audio/clip_file.h"

namespace sf {

std::optional<ClipFile> FindClipFile(Resources& resources, std::string_view resourcePath) {
  auto file = resources.Find(resourcePath, {".wav"});
  if (!file) return std::nullopt;
  const auto slash = resourcePath.rfind('/');
  std::string name(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
  // Must run before `*file` is moved from.
  WavInfo info = ReadWavInfo(*file);
  return ClipFile{std::move(*file), std::move(name), info};
}

}  // namespace sf
