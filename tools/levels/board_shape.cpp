#include "tools/levels/board_shape.h"

#include <algorithm>
#include <cstdlib>

namespace sweetfall::levels {
namespace {

// Whether the outline keeps the cell, before symmetry (every outline is symmetric left to right).
bool InOutline(Shape shape, int row, int column, int width, int height) {
  const int fromSide = std::min(column, width - 1 - column);
  const int fromTop = row;
  const int fromBottom = height - 1 - row;
  const int middleRow = height / 2;
  switch (shape) {
    case Shape::Rect:
      return true;
    case Shape::Diamond: {
      const int cut = std::min(width, height) / 3;
      return fromSide + std::min(fromTop, fromBottom) >= cut;
    }
    case Shape::Hourglass:
      return !(fromSide == 0 && std::abs(row - middleRow) <= 1);
    case Shape::Cross: {
      const int arm = width / 4;
      return !(fromSide < arm && (fromTop < arm || fromBottom < arm));
    }
    case Shape::Ring: {
      const bool middleColumns = 2 * fromSide >= width - 2;  // the one or two middle columns
      const bool middleRows = std::abs(2 * row - (height - 1)) <= (height >= 9 ? 3 : 1);
      return !(middleColumns && middleRows);
    }
    case Shape::Notched:
      return !(fromSide == 0 && (fromTop == 0 || fromBottom == 0));
    case Shape::Pillars:
      return !(fromSide == 2 && std::abs(row - middleRow) <= 1 && width >= 7);
    case Shape::Arch:
      return !(fromBottom <= 1 && std::abs(2 * column - (width - 1)) <= 2);
  }
  return true;
}

// A row of holes across the middle: pieces enter a portal on the cell above each hole and come
// out of its pair on the exit floor below.
void AddPortalRow(LevelBoard& board, int row) {
  int pair = 0;
  for (int column = 0; column < board.width(); ++column) {
    const bool above = board.Playable({row - 1, column});
    const bool below = board.Playable({row + 1, column});
    board.floor[row][column] = "N";
    if (!above || !below) continue;
    ++pair;
    board.portal[row - 1][column] = "B#" + std::to_string(pair);
    board.portal[row + 1][column] = "A#" + std::to_string(pair);
    board.floor[row + 1][column] = "W";
  }
}

// Gaps in alternate columns of a row: pieces fall through them.
void AddGapRow(LevelBoard& board, int row) {
  for (int column = 1; column < board.width() - 1; column += 2) {
    const int mirrored = board.width() - 1 - column;
    if (board.Playable({row, column}) && board.Playable({row, mirrored})) {
      board.floor[row][column] = "E";
      board.floor[row][mirrored] = "E";
    }
  }
}

// A hole with floor somewhere below it becomes a gap that pieces fall through, so every cell
// of the board is refilled from the top of its column.
void OpenHolesOverFloor(LevelBoard& board) {
  for (int column = 0; column < board.width(); ++column) {
    bool floorBelow = false;
    for (int row = board.height() - 1; row >= 0; --row) {
      if (board.floor[row][column] != "N")
        floorBelow = true;
      else if (floorBelow)
        board.floor[row][column] = "E";
    }
  }
}

}  // namespace

void ShapeFloor(const Recipe& recipe, LevelBoard& board, sf::Random& random) {
  // A level that brings pieces to the bottom keeps its two bottom rows whole, so every column
  // can carry them there.
  const int keepFrom = recipe.goal == Goal::Bring ? board.height() - 2 : board.height();
  for (int row = 0; row < board.height(); ++row) {
    for (int column = 0; column < board.width(); ++column) {
      if (row < keepFrom && !InOutline(recipe.shape, row, column, board.width(), board.height())) {
        board.floor[row][column] = "N";
      }
    }
  }
  if (recipe.symmetry == Symmetry::Rotate || recipe.symmetry == Symmetry::Quad) {
    // Outlines are mirrored already; make them symmetric top to bottom as well.
    for (int row = 0; row < board.height(); ++row) {
      for (int column = 0; column < board.width(); ++column) {
        const std::string& other =
            board.floor[board.height() - 1 - row][board.width() - 1 - column];
        if (other == "N" && row < keepFrom) board.floor[row][column] = "N";
      }
    }
  }
  OpenHolesOverFloor(board);
  const int middle = board.height() / 2;
  if (recipe.Has(Extra::Portal)) AddPortalRow(board, middle);
  if (recipe.Has(Extra::Gap)) {
    const int row = recipe.Has(Extra::Portal) ? middle - 2 : middle + random.Range(-1, 2);
    AddGapRow(board, std::clamp(row, 1, board.height() - 3));
  }
  if (recipe.Has(Extra::DropIn)) {
    const int rows = 1 + (recipe.density >= 3 ? 1 : 0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < board.width(); ++column) {
        if (board.floor[row][column] == "F") board.floor[row][column] = "K";
      }
    }
  }
}

}  // namespace sweetfall::levels
