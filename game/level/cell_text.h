#pragma once
// A cell of a level layer is a text of up to four parts separated by '#': part 0 is the cell's
// key (see game/data/board_keys.h), parts 1 to 3 are parameters (for example "@#@#0#@#").

#include <optional>
#include <string_view>

namespace sweetfall {

inline constexpr char kCellPartSeparator = '#';

// Part `index` of `cell`, or nothing when the cell has fewer parts. The view points into `cell`.
std::optional<std::string_view> CellPart(std::string_view cell, int index);

// Part 0, which every cell has (an empty text has the empty key).
std::string_view CellKey(std::string_view cell);

}  // namespace sweetfall
