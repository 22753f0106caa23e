#pragma once
// Writes a clip as a 16-bit PCM WAV file: the RIFF header, one fmt chunk, one data chunk with
// the channels interleaved.

#include <filesystem>

#include "tools/sounds/clip.h"

namespace sweetfall::sounds {

// Samples beyond [-1, 1] are clamped. Throws std::runtime_error when the file cannot be written.
void WriteWav(const Clip& clip, const std::filesystem::path& file);

}  // namespace sweetfall::sounds
