/*
 * Lists the board cells of an area by stepping from or across a centre cell and passing each
 * candidate through AddIfOnBoard, which drops those outside the board. A centre at an edge or
 * corner therefore gives a shorter list in the same order. Nothing is sorted or cleared of repeats
 * afterwards, so the step order of each loop is the order of the result.
 */
#include "game/match/skill_area.h"

namespace sweetfall {

namespace {

void AddIfOnBoard(std::vector<Cell>& cells, Cell cell, Size board) {
  if (OnBoard(cell, board)) cells.push_back(cell);
}

}  // namespace

std::vector<Cell> RowLineCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  // The full width is enough steps to reach the far edge from any column. On a board 5 wide with
  // the centre in column 1 the list gets columns 0, 2, 3, 4; the last two steps add nothing.
  for (int i = 0; i < board.width; ++i) {
    AddIfOnBoard(cells, {centre.row, centre.column - 1 - i}, board);
    AddIfOnBoard(cells, {centre.row, centre.column + 1 + i}, board);
  }
  return cells;
}

std::vector<Cell> ColumnLineCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  for (int i = 0; i < board.height; ++i) {
    AddIfOnBoard(cells, {centre.row - 1 - i, centre.column}, board);
    AddIfOnBoard(cells, {centre.row + 1 + i, centre.column}, board);
  }
  return cells;
}

std::vector<Cell> RingCells(Cell centre, Size board) {
  const int r = centre.row;
  const int c = centre.column;
  std::vector<Cell> cells;
  for (const Cell cell :
       {Cell{r - 1, c + 1}, Cell{r - 1, c}, Cell{r - 1, c - 1}, Cell{r + 1, c + 1}, Cell{r + 1, c},
        Cell{r + 1, c - 1}, Cell{r, c + 1}, Cell{r, c - 1}}) {
    AddIfOnBoard(cells, cell, board);
  }
  return cells;
}

std::vector<Cell> ThreeRowCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  // With the centre in row 0 the pass for row -1 adds nothing, which leaves two rows.
  for (int row = centre.row - 1; row <= centre.row + 1; ++row) {
    for (int column = 0; column < board.width; ++column) AddIfOnBoard(cells, {row, column}, board);
  }
  return cells;
}

std::vector<Cell> ThreeColumnCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  for (int column = centre.column - 1; column <= centre.column + 1; ++column) {
    for (int row = 0; row < board.height; ++row) AddIfOnBoard(cells, {row, column}, board);
  }
  return cells;
}

std::vector<Cell> TianCells(Cell centre, Size board) {
  const int r = centre.row;
  const int c = centre.column;
  std::vector<Cell> cells;
  // Each side runs the full 2k + 1 cells, corners included. Away from the edges that makes 12
  // entries for the 8 cells of the inner ring and 20 for the 16 of the outer.
  for (int k = 1; k <= 2; ++k) {
    for (int column = c - k; column <= c + k; ++column) AddIfOnBoard(cells, {r + k, column}, board);
    for (int column = c - k; column <= c + k; ++column) AddIfOnBoard(cells, {r - k, column}, board);
    for (int row = r - k; row <= r + k; ++row) AddIfOnBoard(cells, {row, c - k}, board);
    for (int row = r - k; row <= r + k; ++row) AddIfOnBoard(cells, {row, c + k}, board);
  }
  return cells;
}

std::vector<Cell> WholeRowCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  for (int column = 0; column < board.width; ++column) {
    AddIfOnBoard(cells, {centre.row, column}, board);
  }
  return cells;
}

std::vector<Cell> WholeColumnCells(Cell centre, Size board) {
  std::vector<Cell> cells;
  for (int row = board.height - 1; row >= 0; --row)
    AddIfOnBoard(cells, {row, centre.column}, board);
  return cells;
}

}  // namespace sweetfall
