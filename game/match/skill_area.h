#pragma once
// The cells each special's area covers, in the order the effect takes them, for a board of a
// given size. Pure geometry: the cells are on the board, whatever they hold; the piece finders
// of Ulti turn them into the pieces to take.

#include <array>
#include <vector>

#include "game/level/cell.h"
#include "game/level/size.h"

namespace sweetfall {

// The centre's row without the centre, outward: left neighbour, right neighbour, second left,
// second right, ...
std::vector<Cell> RowLineCells(Cell centre, Size board);
// The centre's column without the centre, outward: below, above, second below, ...
std::vector<Cell> ColumnLineCells(Cell centre, Size board);
// The eight cells around the centre: the row below from the right, the row above from the
// right, then right and left.
std::vector<Cell> RingCells(Cell centre, Size board);
// The rows centre - 1 .. centre + 1, each from column 0 rightward; the centre included.
std::vector<Cell> ThreeRowCells(Cell centre, Size board);
// The columns centre - 1 .. centre + 1, each from row 0 upward; the centre included.
std::vector<Cell> ThreeColumnCells(Cell centre, Size board);
// The 5 x 5 square around the centre without the centre, as two rings (distance 1, then 2):
// each ring's upper row, lower row, left column and right column, so its corners come twice.
std::vector<Cell> TianCells(Cell centre, Size board);
// The centre's whole row from column 0 rightward.
std::vector<Cell> WholeRowCells(Cell centre, Size board);
// The centre's whole column from the top row down.
std::vector<Cell> WholeColumnCells(Cell centre, Size board);
// The four orthogonal neighbours, below, above, left, right, whether or not they are on the
// board (see OnBoard). Inline with OnBoard: match detection asks them of every piece it visits.
inline std::array<Cell, 4> NeighbourCells(Cell centre) {
  const int r = centre.row;
  const int c = centre.column;
  return {Cell{r - 1, c}, Cell{r + 1, c}, Cell{r, c - 1}, Cell{r, c + 1}};
}
// The cell lies on a board of that size.
inline bool OnBoard(Cell cell, Size board) {
  return cell.row >= 0 && cell.row < board.height && cell.column >= 0 && cell.column < board.width;
}

}  // namespace sweetfall
