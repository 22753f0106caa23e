#pragma once
// The data-file container: an MS-NRBF binary object stream whose root is a class record of
// `DTData` (nested in `MyData`) with one string member `data1` holding the payload text.
// The reader is strict: every length and record is checked before use, and anything malformed
// is a DataError naming the file, the byte offset and what was expected there.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace sf::nrbf {

// Files larger than this are refused before they are read.
inline constexpr std::size_t kMaxContainerBytes = 64u * 1024u * 1024u;

// Returns `data1` of the root object. `source` names the file in error messages.
std::string ReadPayload(std::span<const std::byte> bytes, std::string_view source);

// Wraps `payload` (valid UTF-8) in a container of the same shape a BinaryFormatter writes.
std::string WritePayload(std::string_view payload);

}  // namespace sf::nrbf
