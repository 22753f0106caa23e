/*
 * Builds the whole WAV image in memory, then writes it to disk in one call. WriteWav takes its
 * sizes from the clip first, because the header states byte counts ahead of the samples. Bytes
 * appends each field in file order, and Quantise turns each float into the 16 bits stored.
 */
#include "tools/sounds/wav_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sweetfall::sounds {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtBytes = 16;

class Bytes {
 public:
  void Tag(std::string_view tag) { data_.insert(data_.end(), tag.begin(), tag.end()); }
  // Low byte first, as RIFF requires, whatever the host's byte order.
  void U16(std::uint16_t value) {
    data_.push_back(static_cast<char>(value & 0xFF));
    data_.push_back(static_cast<char>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  const std::vector<char>& data() const { return data_; }

 private:
  std::vector<char> data_;
};

// Scaling by 32767 keeps both signs symmetric: 1.0 gives 32767 and -1.0 gives -32767.
std::uint16_t Quantise(float sample) {
  const auto value =
      static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
  return static_cast<std::uint16_t>(value);
}

}  // namespace

void WriteWav(const Clip& clip, const std::filesystem::path& file) {
  const auto channels = static_cast<std::uint16_t>(clip.channels.size());
  // The first channel sets length and rate for all, so the others must match it.
  const std::size_t frames = clip.channels.empty() ? 0 : clip.channels.front().size();
  const auto rate =
      static_cast<std::uint32_t>(clip.channels.empty() ? 0 : clip.channels.front().sampleRate());
  const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
  const auto dataBytes = static_cast<std::uint32_t>(frames * blockAlign);

  Bytes out;
  out.Tag("RIFF");
  // Counts everything after this field: 100 stereo frames make 400 data bytes, so 436 here.
  out.U32(4 + 8 + kFmtBytes + 8 + dataBytes);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(kFmtBytes);
  out.U16(kPcm);
  out.U16(channels);
  out.U32(rate);
  out.U32(rate * blockAlign);
  out.U16(blockAlign);
  out.U16(kBitsPerSample);
  out.Tag("data");
  out.U32(dataBytes);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const Signal& channel : clip.channels) out.U16(Quantise(channel[frame]));
  }

  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data().data(), static_cast<std::streamsize>(out.data().size()));
  // A failed open also shows up here, since writing to a failed stream does nothing.
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace sweetfall::sounds
