#pragma once
// Strict UTF-8 validation: only the well-formed sequences of the Unicode standard pass, so
// overlong forms, UTF-16 surrogates and code points above U+10FFFF are all faults.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sf::nrbf {

struct Utf8Fault {
  std::size_t offset;       // index in the text of the first byte of the bad sequence
  std::string description;  // what was found there, e.g. "an overlong encoding (0xC0 0x80)"
};

// The first fault in `text`, or nothing when all of it is valid UTF-8.
std::optional<Utf8Fault> FindUtf8Fault(std::string_view text);

}  // namespace sf::nrbf
