/*
 * Keeps a level's layers as grids of cell text and hands out groups of cells that repeat each
 * other under its symmetry. TakeOrbits draws a candidate at random, expands it with Orbit and
 * takes the group only if Free accepts every cell in it. Playable reads the floor layer at the
 * time of the call, so the floor has to be shaped before cells are picked. Taken marks are
 * separate from the layers: writing text into a layer does not reserve its cell.
 */
#include "tools/levels/level_board.h"

#include <algorithm>

namespace sweetfall::levels {

LevelBoard::LevelBoard(int width, int height, Symmetry symmetry)
    : floor(height, std::vector<std::string>(width, "F")),
      top(height, std::vector<std::string>(width, "N")),
      down(height, std::vector<std::string>(width, "N")),
      obj(height, std::vector<std::string>(width, kRandomCandy)),
      collect(height, std::vector<std::string>(width, "N")),
      portal(height, std::vector<std::string>(width, "N")),
      width_(width),
      height_(height),
      symmetry_(symmetry),
      taken_(height, std::vector<bool>(width, false)) {}

std::vector<FileCell> LevelBoard::Orbit(FileCell cell) const {
  const FileCell mirrored{cell.row, width_ - 1 - cell.column};
  const FileCell rotated{height_ - 1 - cell.row, width_ - 1 - cell.column};
  const FileCell flipped{height_ - 1 - cell.row, cell.column};
  std::vector<FileCell> cells{cell};
  switch (symmetry_) {
    case Symmetry::None:
      break;
    case Symmetry::Mirror:
      cells.push_back(mirrored);
      break;
    case Symmetry::Rotate:
      cells.push_back(rotated);
      break;
    case Symmetry::Quad:
      cells.insert(cells.end(), {mirrored, rotated, flipped});
      break;
  }
  // A cell on an axis is its own image. On a 9 x 9 Quad board {1, 4} gives only {1, 4} and {7, 4}.
  std::vector<FileCell> unique;
  for (const FileCell& each : cells) {
    if (std::find(unique.begin(), unique.end(), each) == unique.end()) unique.push_back(each);
  }
  return unique;
}

std::vector<FileCell> LevelBoard::BlockOrbit(FileCell corner, int w, int h) const {
  // The image of a block is the block of the images of its corners; its top-left corner is
  // the image of the corner that lands top-left.
  std::vector<FileCell> corners;
  const std::vector<FileCell> a = Orbit(corner);
  // Mirroring swaps left and right, so the smaller row and column of both images are needed. With
  // Mirror and width 9, a 2 x 2 block at {0, 1} has corner images {0, 7} and {1, 6}, giving {0,
  // 6}.
  const std::vector<FileCell> b = Orbit({corner.row + h - 1, corner.column + w - 1});
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const FileCell topLeft{std::min(a[i].row, b[i].row), std::min(a[i].column, b[i].column)};
    if (std::find(corners.begin(), corners.end(), topLeft) == corners.end()) {
      corners.push_back(topLeft);
    }
  }
  return corners;
}

bool LevelBoard::Playable(FileCell cell) const {
  if (cell.row < 0 || cell.column < 0 || cell.row >= height_ || cell.column >= width_) {
    return false;
  }
  const std::string& key = floor[cell.row][cell.column];
  return key != "N" && key != "E";
}

bool LevelBoard::Free(FileCell cell) const {
  // Playable goes first because it checks the bounds that indexing the taken marks relies on.
  return Playable(cell) && !taken_[cell.row][cell.column];
}

std::vector<FileCell> LevelBoard::FreeCells(int firstRow, int lastRow) const {
  std::vector<FileCell> cells;
  for (int row = std::max(firstRow, 0); row <= std::min(lastRow, height_ - 1); ++row) {
    for (int column = 0; column < width_; ++column) {
      if (Free({row, column})) cells.push_back({row, column});
    }
  }
  return cells;
}

Orbits TakeOrbits(LevelBoard& board, std::vector<FileCell> candidates, int count,
                  sf::Random& random) {
  Orbits placed;
  // Every pass removes one candidate, so the loop ends even when no orbit fits.
  for (int made = 0; made < count && !candidates.empty();) {
    const std::size_t index =
        static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
    const std::vector<FileCell> orbit = board.Orbit(candidates[index]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    // An orbit is taken whole or not at all, since a partly placed one would break the symmetry.
    if (!std::all_of(orbit.begin(), orbit.end(), [&](FileCell c) { return board.Free(c); })) {
      continue;
    }
    for (const FileCell& cell : orbit) board.Take(cell);
    placed.push_back(orbit);
    ++made;
  }
  return placed;
}

std::vector<FileCell> Cells(const Orbits& orbits) {
  std::vector<FileCell> cells;
  for (const std::vector<FileCell>& orbit : orbits)
    cells.insert(cells.end(), orbit.begin(), orbit.end());
  return cells;
}

}  // namespace sweetfall::levels
