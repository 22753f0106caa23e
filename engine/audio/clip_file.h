#pragma once
// Finding a clip's file below the asset root, shared by the audio backends: clips are WAV files,
// named by the last part of their resource path ("qmbAudio/button" is the clip "button").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/wav_info.h"
#include "engine/resources/resources.h"

namespace sf {

struct ClipFile {
  std::filesystem::path file;
  std::string name;
  WavInfo info;
};

// Nothing when there is no such resource; DataError when the path leaves the asset root or the
// file is not a well-formed WAV.
std::optional<ClipFile> FindClipFile(Resources& resources, std::string_view resourcePath);

}  // namespace sf
