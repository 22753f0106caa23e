#pragma once
// Numbers in table cells: decimal text with an optional sign and surrounding white space
// (space, tab, line feed, vertical tab, form feed, carriage return), in the 32-bit range.
// Anything else (empty text, inner spaces, a fraction, hex, an out-of-range value) is not a
// number. A carriage return kept at the end of a row's last piece is thus white space here.

#include <cstdint>
#include <optional>
#include <string_view>

namespace sweetfall {

std::optional<std::int32_t> ParseTableInt(std::string_view text);

}  // namespace sweetfall
