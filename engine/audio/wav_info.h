#pragma once
// What the header of a WAV file says about its sound, read without loading the samples, so that
// a clip's length is known even where nothing is played.

#include <cstdint>
#include <filesystem>

namespace sf {

struct WavInfo {
  int format = 0;  // 1 integer PCM, 3 float PCM, 0xFFFE extensible, others compressed
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint64_t dataBytes = 0;  // sample bytes present in the file
  double lengthSeconds = 0.0;
};

// Reads the RIFF chunks of `file` up to its sample data. A file that is not a well-formed WAV is
// a DataError naming the file and the byte offset of the fault; only chunk headers are read, so
// a damaged size field cannot make it allocate or read without bound.
WavInfo ReadWavInfo(const std::filesystem::path& file);

}  // namespace sf
