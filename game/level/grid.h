#pragma once
// A rectangular board layer addressed [row, column]: row 0 is the bottom row, column 0 the left.

#include <cstddef>
#include <vector>

namespace sweetfall {

// Throws the std::out_of_range of a cell outside a rows x columns grid. Kept out of line so the
// accessors stay small enough to inline on the board's hot paths.
[[noreturn]] void ThrowOutsideGrid(int row, int column, int rows, int columns);

template <class T>
class Grid {
 public:
  Grid() = default;
  // `rows` and `columns` must not be negative.
  Grid(int rows, int columns, const T& fill = T{})
      : rows_(rows),
        columns_(columns),
        cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), fill) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  bool Contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }

  // A cell outside the grid is a programming error: std::out_of_range.
  T& at(int row, int column) { return cells_[CheckedIndex(row, column)]; }
  const T& at(int row, int column) const { return cells_[CheckedIndex(row, column)]; }

 private:
  std::size_t CheckedIndex(int row, int column) const {
    if (!Contains(row, column)) [[unlikely]]
      ThrowOutsideGrid(row, column, rows_, columns_);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace sweetfall
