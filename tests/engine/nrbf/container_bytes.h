#pragma once
// The container for the payload "hello" written record by record (76 bytes), as the format
// note lays it out, plus helpers to view and edit container bytes in tests.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace sf::nrbf::testing {

using namespace std::string_literals;

// Byte offsets of the fields of HelloContainer() that the tests patch or expect errors at.
namespace hello {
inline constexpr std::size_t kRootId = 1;
inline constexpr std::size_t kMajorVersion = 9;
inline constexpr std::size_t kMinorVersion = 13;
inline constexpr std::size_t kLibraryRecord = 17;
inline constexpr std::size_t kLibraryId = 18;
inline constexpr std::size_t kLibraryName = 22;
inline constexpr std::size_t kClassRecord = 30;
inline constexpr std::size_t kClassId = 31;
inline constexpr std::size_t kClassName = 35;
inline constexpr std::size_t kMemberCount = 49;
inline constexpr std::size_t kMemberName = 53;
inline constexpr std::size_t kMemberType = 59;
inline constexpr std::size_t kClassLibraryId = 60;
inline constexpr std::size_t kStringRecord = 64;
inline constexpr std::size_t kStringId = 65;
inline constexpr std::size_t kStringLength = 69;
inline constexpr std::size_t kStringText = 70;
inline constexpr std::size_t kMessageEnd = 75;
inline constexpr std::size_t kSize = 76;
}  // namespace hello

inline std::string HelloContainer() {
  return "\x00"s              // SerializedStreamHeader
         "\x01\x00\x00\x00"   //   RootId = 1
         "\xFF\xFF\xFF\xFF"   //   HeaderId = -1
         "\x01\x00\x00\x00"   //   MajorVersion = 1
         "\x00\x00\x00\x00"s  //   MinorVersion = 0
         "\x0C"               // BinaryLibrary
         "\x02\x00\x00\x00"   //   LibraryId = 2
         "\x07"
         "DataLib"           //   LibraryName
         "\x05"              // ClassWithMembersAndTypes
         "\x01\x00\x00\x00"  //   ObjectId = 1
         "\x0D"
         "MyData+DTData"     //   Name
         "\x01\x00\x00\x00"  //   MemberCount = 1
         "\x05"
         "data1"             //   MemberNames[0]
         "\x01"              //   member type String
         "\x02\x00\x00\x00"  //   LibraryId = 2
         "\x06"              // BinaryObjectString
         "\x03\x00\x00\x00"  //   ObjectId = 3
         "\x05"
         "hello"   //   Value
         "\x0B"s;  // MessageEnd
}

inline std::span<const std::byte> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

// `bytes` with `erase` bytes at `offset` replaced by `insert`.
inline std::string Splice(std::string bytes, std::size_t offset, std::size_t erase,
                          std::string_view insert) {
  return bytes.replace(offset, erase, insert);
}

}  // namespace sf::nrbf::testing
