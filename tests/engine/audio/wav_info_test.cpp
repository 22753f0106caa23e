/*
 * Checks how channel count, sample rate and length are read from WAV headers, and how malformed
 * files are refused. Both tests walk a table: the bytes are built in memory, written to a
 * temporary file and passed to ReadWavInfo. Good files are compared by value, bad ones by the
 * source and byte offset in the DataError.
 */
#include "engine/audio/wav_info.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/data_error.h"
#include "tests/engine/audio/wav_bytes.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

using testing::Chunk;
using testing::FmtPayload;
using testing::RiffWave;

TEST(WavInfo, LengthComesFromTheHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    int channels;
    int sampleRate;
    double seconds;
  };
  // 22050 frames of two bytes each, one second at that rate.
  const std::string oneSecondMono22k(22050 * 2, '\0');
  // The expected length is the number of data bytes divided by the bytes per second. For 8-bit
  // mono that is 4000 / 8000 = 0.5 s; for float stereo a frame takes 8 bytes, so 48000 * 8 bytes
  // at 48000 Hz last 1 s.
  const Case cases[] = {
      {"16-bit mono", testing::SineWav(0.5, 22050, 1), 1, 22050, 0.5},
      {"16-bit stereo", testing::SineWav(1.25, 44100, 2), 2, 44100, 1.25},
      {"8-bit mono",
       RiffWave({{"fmt ", FmtPayload(1, 1, 8000, 8)}, {"data", std::string(4000, '\x80')}}), 1,
       8000, 0.5},
      {"float stereo",
       RiffWave({{"fmt ", FmtPayload(3, 2, 48000, 32)}, {"data", std::string(48000 * 8, '\0')}}), 2,
       48000, 1.0},
      {"extra chunks, one of odd size, before the data",
       RiffWave({{"LIST", "odd"},
                 {"fmt ", FmtPayload(1, 1, 22050, 16)},
                 {"fact", "1234"},
                 {"data", oneSecondMono22k}}),
       1, 22050, 1.0},
      {"fmt chunk longer than 16 bytes",
       RiffWave({{"fmt ", FmtPayload(1, 1, 22050, 16) + "\0\0"}, {"data", oneSecondMono22k}}), 1,
       22050, 1.0},
      // A streamed recording states a size larger than what was written: the file decides.
      {"data size past the end",
       RiffWave({{"fmt ", FmtPayload(1, 1, 22050, 16)}, {"data", oneSecondMono22k, 0xFFFFFFFF}}), 1,
       22050, 1.0},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder.Write("clip.wav", c.bytes);
    const WavInfo info = ReadWavInfo(file);
    EXPECT_EQ(info.channels, c.channels) << c.name;
    EXPECT_EQ(info.sampleRate, c.sampleRate) << c.name;
    EXPECT_DOUBLE_EQ(info.lengthSeconds, c.seconds) << c.name;
  }
}

TEST(WavInfo, MalformedFilesAreDataErrorsWithTheOffset) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t offset;
  };
  const std::string fmt = FmtPayload(1, 1, 22050, 16);
  // Within the fmt payload the channel count is at byte 2, the sample rate at 4 and the block size
  // at 12. The payload starts at file byte 20, after 12 bytes of RIFF header and 8 of chunk
  // header, which gives the offsets 22, 24 and 32 below.
  std::string zeroRate = fmt;
  zeroRate.replace(4, 4, std::string(4, '\0'));
  std::string noChannels = fmt;
  noChannels.replace(2, 2, std::string(2, '\0'));
  std::string zeroBlock = fmt;
  zeroBlock.replace(12, 2, std::string(2, '\0'));
  const std::string wav = testing::SineWav(0.1);
  // Offsets point at the bad field, at the chunk at fault, or at the place where the walk ended.
  // Without a data chunk that is 12 + 8 + 16 = 36, the end of the file; the huge chunk adds 8 + 4
  // bytes, giving 48.
  const Case cases[] = {
      {"empty file", "", 0},
      {"not RIFF", "RIFX" + wav.substr(4), 0},
      {"RIFF but not WAVE", wav.substr(0, 8) + "AVI " + wav.substr(12), 8},
      {"cut inside the fmt chunk", wav.substr(0, 30), 20},
      {"fmt chunk too short", RiffWave({{"fmt ", fmt.substr(0, 14)}, {"data", "xx"}}), 12},
      {"data before fmt", RiffWave({{"data", "xxxx"}, {"fmt ", fmt}}), 12},
      {"no data chunk", RiffWave({{"fmt ", fmt}}), 36},
      {"no fmt chunk", RiffWave({{"LIST", "abcd"}}), 24},
      {"no channels", RiffWave({{"fmt ", noChannels}, {"data", "xx"}}), 22},
      {"sample rate 0", RiffWave({{"fmt ", zeroRate}, {"data", "xx"}}), 24},
      {"block size 0", RiffWave({{"fmt ", zeroBlock}, {"data", "xx"}}), 32},
      // A chunk claiming 4 GB ends the walk at the end of the file instead of reading it.
      {"huge chunk", RiffWave({{"fmt ", fmt}, {"junk", "abcd", 0xFFFFFFF0}}), 48},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder.Write("bad.wav", c.bytes);
    try {
      ReadWavInfo(file);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DataError& error) {
      EXPECT_EQ(error.source(), file.string()) << c.name;
      EXPECT_EQ(error.offset(), c.offset) << c.name << ": " << error.what();
    }
  }
  EXPECT_THROW(ReadWavInfo(folder.path() / "missing.wav"), DataError);
}

}  // namespace
}  // namespace sf
