// The cells each special's area covers and the order it takes them in, on small boards where
// the edges cut the areas.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/match/skill_area.h"

namespace sweetfall {
namespace {

using Cells = std::vector<Cell>;
using AreaFunction = std::function<Cells(Cell, Size)>;

std::string Describe(const Cells& cells) {
  std::string text;
  for (const Cell& cell : cells) {
    text += fmt::format("({},{})", cell.row, cell.column);
  }
  return text;
}

struct AreaCase {
  const char* name;
  AreaFunction area;
  Cell centre;
  Size board;  // width, height
  Cells expected;
};

TEST(SkillArea, CellsInTakingOrder) {
  const AreaCase cases[] = {
      {"row line goes outward, left before right",
       RowLineCells,
       {1, 2},
       {5, 3},
       {{1, 1}, {1, 3}, {1, 0}, {1, 4}}},
      {"row line on a one-column board is empty", RowLineCells, {2, 0}, {1, 4}, {}},
      {"row line from the edge runs one way", RowLineCells, {0, 0}, {3, 1}, {{0, 1}, {0, 2}}},
      {"column line goes outward, below before above",
       ColumnLineCells,
       {2, 1},
       {3, 5},
       {{1, 1}, {3, 1}, {0, 1}, {4, 1}}},
      {"ring around a middle cell",
       RingCells,
       {1, 1},
       {3, 3},
       {{0, 2}, {0, 1}, {0, 0}, {2, 2}, {2, 1}, {2, 0}, {1, 2}, {1, 0}}},
      {"ring around a corner has three cells", RingCells, {0, 0}, {3, 3}, {{1, 1}, {1, 0}, {0, 1}}},
      {"three rows, each from column 0, centre included",
       ThreeRowCells,
       {0, 1},
       {3, 3},
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
      {"three columns, each from row 0, centre included",
       ThreeColumnCells,
       {1, 2},
       {3, 2},
       {{0, 1}, {1, 1}, {0, 2}, {1, 2}}},
      {"whole row from column 0", WholeRowCells, {1, 1}, {3, 2}, {{1, 0}, {1, 1}, {1, 2}}},
      {"whole column from the top row down",
       WholeColumnCells,
       {0, 1},
       {2, 3},
       {{2, 1}, {1, 1}, {0, 1}}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(c.area(c.centre, c.board)), Describe(c.expected));
  }
}

TEST(SkillArea, TianListsTwoRingsWithTheirCornersTwice) {
  const Cells inner = {
      {3, 1}, {3, 2}, {3, 3},  // upper row
      {1, 1}, {1, 2}, {1, 3},  // lower row
      {1, 1}, {2, 1}, {3, 1},  // left column
      {1, 3}, {2, 3}, {3, 3},  // right column
  };
  Cells outer = {
      {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4},
  };
  Cells expected = inner;
  expected.insert(expected.end(), outer.begin(), outer.end());
  EXPECT_EQ(Describe(TianCells({2, 2}, {5, 5})), Describe(expected));
}

TEST(SkillArea, TianNextToAnEdgeLosesOutsideCellsOneByOne) {
  // Centre (0, 1) on a 4 x 3 board: the rows below are gone, the column left of the outer ring
  // too, but the cells of the outer ring that lie on the board stay.
  const Cells expected = {
      {1, 0}, {1, 1}, {1, 2},          // k = 1: upper row
      {0, 0}, {1, 0},                  // left column (row -1 skipped)
      {0, 2}, {1, 2},                  // right column
      {2, 0}, {2, 1}, {2, 2}, {2, 3},  // k = 2: upper row (column -1 skipped)
      {0, 3}, {1, 3}, {2, 3},          // right column
  };
  EXPECT_EQ(Describe(TianCells({0, 1}, {4, 3})), Describe(expected));
}

}  // namespace
}  // namespace sweetfall
