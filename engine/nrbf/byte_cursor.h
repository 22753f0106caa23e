#pragma once
// A bounds-checked reading position in a container's bytes. Every read checks the bytes that
// remain first (without overflow: the position never passes the end), and every failure is a
// DataError naming the source, the byte offset and what was expected there.
// The cursor views the bytes it is given; they must outlive it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sf::nrbf {

class ByteCursor {
 public:
  ByteCursor(std::span<const std::byte> bytes, std::string_view source);

  std::size_t offset() const { return offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  // `what` names the field in error messages, e.g. "RootId".
  std::uint8_t ReadByte(std::string_view what);
  std::int32_t ReadInt32(std::string_view what);

  // A LengthPrefixedString: a minimal 7-bit length of 1 to 5 bytes, then that many bytes of
  // valid UTF-8. The length is checked against the remaining bytes before anything is copied.
  std::string ReadString(std::string_view what);

  [[noreturn]] void Fail(std::size_t at, std::string detail) const;

 private:
  std::uint32_t ReadLength(std::string_view what);
  // Throws unless `count` bytes remain for the field `what` that starts at the current offset.
  void Require(std::size_t count, std::string_view what) const;
  std::string_view View(std::size_t count) const;

  std::span<const std::byte> bytes_;
  std::string_view source_;
  std::size_t offset_ = 0;
};

}  // namespace sf::nrbf
