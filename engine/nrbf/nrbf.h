#pragma once
// The data-file container: an MS-NRBF binary object stream whose root is a class record of
// `DTData` (nested in `MyData`) with one string member `data1` holding the payload text.
// The reader is strict: every length and record is checked before use, and anything malformed
// is a DataError naming the file, the byte offset and what was expected there.
//
// The one shape the reader accepts, in order:
//   SerializedStreamHeader   RootId > 0, HeaderId ignored, version exactly 1.0
//   BinaryLibrary records    1 to kMaxLibraries of them, each id > 0 and unique; the name is
//                            checked to be UTF-8 and otherwise not examined
//   ClassWithMembersAndTypes ObjectId == RootId; name "MyData+DTData" or "<Ns>.MyData+DTData";
//                            exactly one member "data1" of type String; LibraryId names a
//                            library read before
//   BinaryObjectString       ObjectId > 0 and not the class's id; the payload
//   MessageEnd               bytes after it are not part of the stream and are never read
// Choices where the format leaves room, all made on the side of refusing:
//   - A null `data1` (ObjectNull) and a MemberReference in place of the string are refused: no
//     shipped file is written that way, and an empty payload has its own encoding.
//   - Length prefixes must be minimal (`80 00` for 0 is refused), as every writer emits them.
//   - Library ids and object ids are separate id spaces, as in the format: a string may reuse
//     the library's id but never the class's.
//   - Every string, the library name included, must be valid UTF-8 (no overlong forms, no
//     surrogates, nothing above U+10FFFF).
// Nothing is ever looked up or constructed by type name.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace sf::nrbf {

// Files larger than this are refused before they are read.
inline constexpr std::size_t kMaxContainerBytes = 64u * 1024u * 1024u;

// A container never needs more than one library record; a few are tolerated, more are refused
// so a crafted file cannot make the reader track an arbitrary number of ids.
inline constexpr std::size_t kMaxLibraries = 16;

// The assembly display name the writer records for the class's library.
inline constexpr std::string_view kLibraryName =
    "Sweetfall.Data, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Returns `data1` of the root object. `source` names the file in error messages.
// Throws sf::DataError on anything that is not exactly the shape above.
std::string ReadPayload(std::span<const std::byte> bytes, std::string_view source);

// Wraps `payload` (valid UTF-8) in a container of the same shape a BinaryFormatter writes:
// library id 2 named kLibraryName, class id 1 "MyData+DTData", string id 3.
// Throws std::invalid_argument when `payload` is not valid UTF-8 and std::length_error when
// the container would exceed kMaxContainerBytes, so every container written reads back.
std::string WritePayload(std::string_view payload);

// Same, with the given library name (valid UTF-8) in place of kLibraryName.
std::string WritePayload(std::string_view payload, std::string_view library_name);

}  // namespace sf::nrbf
