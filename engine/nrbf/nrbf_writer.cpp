// The writer: the exact record sequence a BinaryFormatter emits for one DTData object.

#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/nrbf/format.h"
#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/utf8.h"

namespace sf::nrbf {
namespace {

// Ids as a BinaryFormatter hands them out: the root object first, then its library, then the
// string member.
constexpr std::int32_t kClassId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kStringId = 3;

class StreamWriter {
 public:
  void Byte(std::uint8_t value) { out_ += static_cast<char>(value); }
  void Record(RecordType type) { Byte(ToByte(type)); }

  void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  }

  // LengthPrefixedString: the minimal 7-bit length, low bits first, then the UTF-8 bytes.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80u) {
      Byte(static_cast<std::uint8_t>(length | 0x80u));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_ += text;
  }

  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

void RequireUtf8(std::string_view text, std::string_view what) {
  if (const auto fault = FindUtf8Fault(text)) {
    throw std::invalid_argument(fmt::format("{} is not valid UTF-8: at byte {}: {}", what,
                                            fault->offset, fault->description));
  }
}

std::length_error TooLarge(std::size_t payload_bytes) {
  return std::length_error(
      fmt::format("a payload of {} bytes does not fit in a container of at most {} bytes",
                  payload_bytes, kMaxContainerBytes));
}

}  // namespace

std::string WritePayload(std::string_view payload) { return WritePayload(payload, kLibraryName); }

std::string WritePayload(std::string_view payload, std::string_view library_name) {
  RequireUtf8(payload, "the payload");
  RequireUtf8(library_name, "the library name");
  // Checked before building too, so an oversized text is never copied and every length fits
  // a length prefix.
  if (payload.size() > kMaxContainerBytes || library_name.size() > kMaxContainerBytes) {
    throw TooLarge(payload.size());
  }

  StreamWriter out;
  out.Record(RecordType::SerializedStreamHeader);
  out.Int32(kClassId);  // RootId
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);

  out.Record(RecordType::BinaryLibrary);
  out.Int32(kLibraryId);
  out.String(library_name);

  out.Record(RecordType::ClassWithMembersAndTypes);
  out.Int32(kClassId);
  out.String(kClassName);
  out.Int32(1);  // MemberCount
  out.String(kMemberName);
  out.Byte(kBinaryTypeString);
  out.Int32(kLibraryId);

  out.Record(RecordType::BinaryObjectString);
  out.Int32(kStringId);
  out.String(payload);

  out.Record(RecordType::MessageEnd);
  std::string bytes = out.Take();
  if (bytes.size() > kMaxContainerBytes) throw TooLarge(payload.size());
  return bytes;
}

}  // namespace sf::nrbf
