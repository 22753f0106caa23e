#pragma once

namespace sweetfall {

// A board size in cells.
struct Size {
  int width = 0;   // columns
  int height = 0;  // rows

  friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace sweetfall
