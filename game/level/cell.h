#pragma once
// A board cell: row 0 is the bottom row and rows grow upward; column 0 is the left column.

#include <compare>

namespace sweetfall {

struct Cell {
  int row = 0;
  int column = 0;

  friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

}  // namespace sweetfall
