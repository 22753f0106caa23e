/*
 * Finds a WAV file's format and length by walking its RIFF chunks. Read checks the 12-byte file
 * header, then goes from chunk to chunk: the fmt chunk fills the result and the rate fields, and
 * the data chunk turns a byte count into seconds and ends the walk. position_ mirrors the stream's
 * offset and is compared with size_ before each read, so the two must move together.
 */
#include "engine/audio/wav_info.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_error.h"

namespace sf {
namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
constexpr std::uint64_t kFmtMinimumBytes = 16;

std::uint32_t Le32(const unsigned char* bytes) {
  // Each byte is widened before shifting, because a byte of 0x80 or more shifted by 24 would
  // overflow a signed int. The bytes 44 AC 00 00 give 44100.
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

std::uint16_t Le16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

class WavReader {
 public:
  explicit WavReader(const std::filesystem::path& file) : file_(file), in_(file, std::ios::binary) {
    if (!in_) throw DataError(file_.string(), "cannot be opened");
    std::error_code error;
    size_ = std::filesystem::file_size(file_, error);
    if (error) throw DataError(file_.string(), "cannot be read: " + error.message());
  }

  WavInfo Read() {
    std::array<unsigned char, 12> riff{};
    ReadExactly(riff.data(), riff.size(), "RIFF header");
    if (Tag(riff.data()) != "RIFF") Fail("not a RIFF file", 0);
    if (Tag(riff.data() + 8) != "WAVE") Fail("RIFF file is not WAVE", 8);

    std::optional<WavInfo> info;
    // Fewer than 8 bytes left cannot hold a chunk header, so trailing scraps end the walk without
    // an error of their own.
    while (position_ + 8 <= size_) {
      const std::uint64_t chunkStart = position_;
      std::array<unsigned char, 8> header{};
      ReadExactly(header.data(), header.size(), "chunk header");
      const std::string_view tag = Tag(header.data());
      const std::uint64_t declared = Le32(header.data() + 4);
      const std::uint64_t available = size_ - position_;
      if (tag == "fmt ") {
        if (declared < kFmtMinimumBytes) Fail("fmt chunk is too short", chunkStart);
        info = ReadFormat(chunkStart);
        // ReadFormat has consumed 16 bytes; an 18-byte fmt chunk leaves 2 to pass over.
        Skip(declared - kFmtMinimumBytes);
      } else if (tag == "data") {
        if (!info) Fail("data chunk comes before the fmt chunk", chunkStart);
        // Streamed recordings leave the size unset or too large: the samples end with the file.
        info->dataBytes = std::min(declared, available);
        // At 44100 Hz with 4-byte frames, 176400 bytes last 176400 / (44100 * 4) = 1 second.
        // ReadFormat has already rejected zero divisors.
        info->lengthSeconds = static_cast<double>(info->dataBytes) / BytesPerSecond(*info);
        return *info;
      } else {
        Skip(declared);
      }
      // The padding byte is not part of the declared size: a chunk of 5 bytes occupies 6.
      if (declared % 2 == 1) Skip(1);  // chunks are padded to even sizes
    }
    Fail(info ? "no data chunk" : "no fmt chunk", position_);
  }

 private:
  WavInfo ReadFormat(std::uint64_t chunkStart) {
    std::array<unsigned char, kFmtMinimumBytes> fmt{};
    ReadExactly(fmt.data(), fmt.size(), "fmt chunk");
    WavInfo info;
    info.format = Le16(fmt.data());
    info.channels = Le16(fmt.data() + 2);
    const std::uint32_t sampleRate = Le32(fmt.data() + 4);
    byteRate_ = Le32(fmt.data() + 8);
    blockAlign_ = Le16(fmt.data() + 12);
    info.bitsPerSample = Le16(fmt.data() + 14);
    // Reported offsets are the chunk start, plus 8 for the chunk header, plus the field's place in
    // the fmt data: channels sit at 2, hence 10.
    if (info.channels == 0) Fail("no channels", chunkStart + 10);
    if (sampleRate == 0 || sampleRate > 1'000'000) {
      Fail("sample rate " + std::to_string(sampleRate) + " is out of range", chunkStart + 12);
    }
    info.sampleRate = static_cast<int>(sampleRate);
    if (blockAlign_ == 0) Fail("block size is 0", chunkStart + 20);
    // The stated byte rate is a divisor only for compressed formats, so a zero is accepted for
    // PCM.
    if (!IsPcm(info.format) && byteRate_ == 0) Fail("byte rate is 0", chunkStart + 16);
    return info;
  }

  static bool IsPcm(int format) {
    return format == kFormatPcm || format == kFormatFloat || format == kFormatExtensible;
  }

  // PCM length follows from the frame size; compressed formats only state an average rate.
  double BytesPerSecond(const WavInfo& info) const {
    return IsPcm(info.format) ? static_cast<double>(info.sampleRate) * blockAlign_
                              : static_cast<double>(byteRate_);
  }

  static std::string_view Tag(const unsigned char* bytes) {
    return {reinterpret_cast<const char*>(bytes), 4};
  }

  void ReadExactly(unsigned char* out, std::size_t count, const char* what) {
    // Checked before reading, so a truncated file is reported apart from a failing read.
    if (position_ + count > size_) Fail(std::string("file ends inside the ") + what, position_);
    in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    if (!in_) Fail(std::string("cannot read the ") + what, position_);
    position_ += count;
  }

  void Skip(std::uint64_t count) {
    // Clamping keeps position_ at or below size_, so the unsigned `size_ - position_` cannot wrap.
    // An oversized chunk therefore lands at the end of the file and ends the walk.
    position_ = std::min(position_ + count, size_);
    in_.seekg(static_cast<std::streamoff>(position_));
  }

  [[noreturn]] void Fail(const std::string& detail, std::uint64_t offset) const {
    throw DataError(file_.string(), detail, static_cast<std::size_t>(offset));
  }

  // A reference, not a copy: the path must outlive the reader, as it does within ReadWavInfo's
  // single expression.
  const std::filesystem::path& file_;
  std::ifstream in_;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
  std::uint32_t byteRate_ = 0;
  std::uint16_t blockAlign_ = 0;
};

}  // namespace

WavInfo ReadWavInfo(const std::filesystem::path& file) { return WavReader(file).Read(); }

}  // namespace sf
