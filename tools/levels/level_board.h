#pragma once
// The six layers of a level being made, in file order (row 0 is the top row), with the cell
// symmetry the recipe asks for and the bookkeeping of which cells are taken.

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tools/levels/recipe.h"

namespace sweetfall::levels {

struct FileCell {
  int row = 0;  // from the top, as the file lists rows
  int column = 0;
  friend bool operator==(const FileCell&, const FileCell&) = default;
};

using Layer = std::vector<std::vector<std::string>>;

class LevelBoard {
 public:
  LevelBoard(int width, int height, Symmetry symmetry);

  int width() const { return width_; }
  int height() const { return height_; }

  // The cells that repeat `cell` under the symmetry, `cell` first, without repeats.
  std::vector<FileCell> Orbit(FileCell cell) const;
  // The top-left corners of the blocks of w x h cells that repeat the block at `corner`.
  std::vector<FileCell> BlockOrbit(FileCell corner, int w, int h) const;

  bool Playable(FileCell cell) const;  // has a floor tile pieces can stand on
  bool Free(FileCell cell) const;      // playable and nothing placed on it yet
  void Take(FileCell cell) { taken_[cell.row][cell.column] = true; }
  // Every free cell, in row order; `rows` limits it to file rows [first, last].
  std::vector<FileCell> FreeCells(int firstRow = 0, int lastRow = 1 << 20) const;

  Layer floor, top, down, obj, collect, portal;

 private:
  int width_;
  int height_;
  Symmetry symmetry_;
  std::vector<std::vector<bool>> taken_;
};

using Orbits = std::vector<std::vector<FileCell>>;

// Picks `count` orbits of free cells among `candidates` at random, takes them and returns them;
// fewer when the board has no more room.
Orbits TakeOrbits(LevelBoard& board, std::vector<FileCell> candidates, int count,
                  sf::Random& random);

// A candy of the level's colours with nothing special: the obj cell text of a random candy.
inline constexpr const char* kRandomCandy = "@#0#@#@";
inline std::string PieceText(const std::string& key) { return key + "#0#@#@"; }

std::vector<FileCell> Cells(const Orbits& orbits);

template <class T>
const T& Pick(const std::vector<T>& choices, sf::Random& random) {
  return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

}  // namespace sweetfall::levels
