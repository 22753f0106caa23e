#pragma once
// The decorative border drawn around the playable cells. Each cell with a floor tile may take
// pieces at its corners and edges: convex corners (OutSide), concave corners (Interior) and
// half-edge straights (Line, in an A and a B half). Which pieces a cell takes depends only on
// which of its eight neighbours are empty (outside the board or without a floor tile).

#include <functional>
#include <vector>

#include "engine/scene/vec.h"
#include "game/level/cell.h"
#include "game/level/size.h"

namespace sweetfall {

enum class EdgeType { Interior = 0, Line = 1, OutSide = 2 };
enum class CornerDirectionType { Left = 0, Top = 1, Right = 2, Bot = 3 };
enum class EdgeABType { A = 0, B = 1 };

struct EdgePiece {
  Cell cell;
  EdgeType type = EdgeType::Line;
  CornerDirectionType direction = CornerDirectionType::Left;
  EdgeABType ab = EdgeABType::A;

  friend bool operator==(const EdgePiece&, const EdgePiece&) = default;
};

// Whether cell (row, column) has a floor tile; asked only for cells on the board.
using HasFloorTile = std::function<bool(int row, int column)>;

// Every border piece of a board of size `board`, cells visited column by column (column 0
// first, rows from 0 up within a column) and, within a cell, in the order of the rules.
std::vector<EdgePiece> BorderPieces(Size board, const HasFloorTile& hasFloor);

// The piece's offset from its cell's centre, in world units, for cells `gridSize` apart.
sf::Vec3 EdgeOffset(const EdgePiece& piece, float gridSize);

}  // namespace sweetfall
