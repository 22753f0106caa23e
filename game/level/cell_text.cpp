/*
 * Finds a part of a cell by stepping over separators, without copying text.
 */
#include "game/level/cell_text.h"

namespace sweetfall {

// In "CM#1", index 1 begins after the '#' and gives "1"; index 2 finds no further separator and
// gives nothing. A trailing '#' gives an empty part, not a missing one.
std::optional<std::string_view> CellPart(std::string_view cell, int index) {
  if (index < 0) return std::nullopt;
  std::size_t begin = 0;
  for (int part = 0; part < index; ++part) {
    const std::size_t separator = cell.find(kCellPartSeparator, begin);
    if (separator == std::string_view::npos) return std::nullopt;
    begin = separator + 1;
  }
  const std::size_t end = cell.find(kCellPartSeparator, begin);
  return cell.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The dereference is valid because index 0 skips the loop, which holds the only other empty
// return.
std::string_view CellKey(std::string_view cell) { return *CellPart(cell, 0); }

}  // namespace sweetfall
