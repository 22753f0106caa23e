/*
 * Decodes bytes, little-endian integers and length-prefixed strings from a byte span, moving one
 * offset forward. ReadString takes its count from ReadLength, which in turn pulls single bytes
 * through ReadByte. Failures all leave through Fail, which throws, so code after a check can rely
 * on it having passed.
 */
#include "engine/nrbf/byte_cursor.h"

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "engine/nrbf/utf8.h"

namespace sf::nrbf {
namespace {

constexpr std::size_t kMaxLengthBytes = 5;
// The 5th byte of a length holds bits 28 to 30 only, so lengths stay within 0 .. 2^31-1.
constexpr std::uint8_t kMaxFifthLengthByte = 0x07;

std::string DescribeRemaining(std::size_t remaining) {
  if (remaining == 0) return "the end of the file";
  return fmt::format("only {} byte{} before the end of the file", remaining,
                     remaining == 1 ? "" : "s");
}

}  // namespace

ByteCursor::ByteCursor(std::span<const std::byte> bytes, std::string_view source)
    : bytes_(bytes), source_(source) {}

void ByteCursor::Fail(std::size_t at, std::string detail) const {
  throw DataError(std::string(source_), std::move(detail), at);
}

void ByteCursor::Require(std::size_t count, std::string_view what) const {
  const std::size_t remaining = bytes_.size() - offset_;
  if (count > remaining) {
    Fail(offset_, fmt::format("expected {} ({} byte{}), found {}", what, count,
                              count == 1 ? "" : "s", DescribeRemaining(remaining)));
  }
}

// Does no check of its own: the caller must already know that `count` bytes remain. The result
// points into the cursor's bytes and is not a copy.
std::string_view ByteCursor::View(std::size_t count) const {
  return {reinterpret_cast<const char*>(bytes_.data() + offset_), count};
}

std::uint8_t ByteCursor::ReadByte(std::string_view what) {
  Require(1, what);
  return static_cast<std::uint8_t>(bytes_[offset_++]);
}

std::int32_t ByteCursor::ReadInt32(std::string_view what) {
  Require(4, what);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Shifting unsigned
    // values keeps the top byte clear of signed overflow.
    value |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
  }
  offset_ += 4;
  return static_cast<std::int32_t>(value);
}

std::uint32_t ByteCursor::ReadLength(std::string_view what) {
  const std::string field = fmt::format("length of {}", what);
  std::uint32_t length = 0;
  // Ends by the 5th byte at the latest: one that passes its check has the high bit clear.
  for (std::size_t i = 0;; ++i) {
    const std::size_t at = offset_;
    const std::uint8_t byte = ReadByte(field);
    if (i == kMaxLengthBytes - 1 && byte > kMaxFifthLengthByte) {
      Fail(at, fmt::format("expected a 5th byte of the {} of at most 0x{:02X}, found 0x{:02X}",
                           field, kMaxFifthLengthByte, byte));
    }
    // Each byte adds seven bits, low bits first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    length |= static_cast<std::uint32_t>(byte & 0x7Fu) << (7 * i);
    if ((byte & 0x80u) == 0) {
      // The test on `i` lets a lone 00 through, which is the length of an empty string.
      if (i > 0 && byte == 0) {
        Fail(at, fmt::format("expected a minimal {}, found a redundant final byte 0x00", field));
      }
      return length;
    }
  }
}

std::string ByteCursor::ReadString(std::string_view what) {
  // Kept so that an oversized length is reported at its prefix, while a UTF-8 fault is reported at
  // the byte where it starts.
  const std::size_t start = offset_;
  const std::uint32_t length = ReadLength(what);
  const std::size_t remaining = bytes_.size() - offset_;
  if (length > remaining) {
    Fail(start, fmt::format("expected {} bytes of {}, found {}", length, what,
                            DescribeRemaining(remaining)));
  }
  // Validated in place before the copy. The offset still marks the start of the text here, so the
  // fault's index can be added to it directly.
  const std::string_view text = View(length);
  if (const auto fault = FindUtf8Fault(text)) {
    Fail(offset_ + fault->offset,
         fmt::format("expected valid UTF-8 in {}, found {}", what, fault->description));
  }
  offset_ += length;
  return std::string(text);
}

}  // namespace sf::nrbf
