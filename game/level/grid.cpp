/*
 * Builds the out-of-range error for Grid's accessors, giving the requested cell and the grid's
 * size in the message.
 */
#include "game/level/grid.h"

#include <stdexcept>
#include <string>

namespace sweetfall {

void ThrowOutsideGrid(int row, int column, int rows, int columns) {
  throw std::out_of_range("grid cell [" + std::to_string(row) + ", " + std::to_string(column) +
                          "] is outside " + std::to_string(rows) + " x " + std::to_string(columns));
}

}  // namespace sweetfall
