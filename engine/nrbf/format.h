#pragma once
// Constants of the MS-NRBF records the container is made of, shared by reader and writer, and
// the wording the reader uses for what it found.

#include <cstdint>
#include <string>
#include <string_view>

namespace sf::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
};

constexpr std::uint8_t ToByte(RecordType type) { return static_cast<std::uint8_t>(type); }

// BinaryTypeEnumeration value of a String member; it carries no additional type info.
inline constexpr std::uint8_t kBinaryTypeString = 1;

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
// Readers ignore the HeaderId; writers put -1 there.
inline constexpr std::int32_t kHeaderId = -1;

// The root class: `DTData` nested in `MyData`, optionally below a namespace ("Ns.MyData+DTData").
inline constexpr std::string_view kClassName = "MyData+DTData";
inline constexpr std::string_view kMemberName = "data1";

// "BinaryLibrary (12)" for a record type of the format, "unknown record type 200" otherwise.
std::string DescribeRecordType(std::uint8_t type);

// `text` in double quotes for an error message: control characters, quotes and backslashes
// escaped, and cut (at a character boundary) after a few dozen bytes.
std::string QuoteForMessage(std::string_view text);

}  // namespace sf::nrbf
