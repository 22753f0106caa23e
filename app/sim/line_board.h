#pragma once
// The pieces a line scan of the move test may take, read once from a still board into a flat
// array, so the candidate search passes over the swaps that line up nothing without running
// the move test (ObjGeneration::PD_CanRemoveAndSkill), which walks pieces and asks the layers
// cell by cell. Valid only while the board stands still: read it again after any change.

#include <cstdint>
#include <vector>

#include "game/level/cell.h"

namespace sweetfall {
class GameScene;
class Obj;
}  // namespace sweetfall

namespace sweetfall::sim {

class LineBoard {
 public:
  explicit LineBoard(GameScene& scene);

  // False when moving `piece` into the cell of `target` cannot be a move: it is neither a
  // colour bomb nor one of two specials, and fewer than two pieces of its type stand in line
  // beside that cell in its row and in its column, counted as the move test's scans count them.
  // True when the move test has to decide.
  bool MayLineUp(const Obj& piece, const Obj& target) const;

 private:
  // Pieces of `type` a scan takes from `from` outward in steps of `step`, stopping at the row
  // (vertical scans) or the column (horizontal scans) of `leaving`.
  int LineLength(Cell from, Cell leaving, int type, Cell step) const;

  int rows_;
  int columns_;
  // Per cell, row by row: the type of a piece a scan takes there, or kStops.
  std::vector<std::int32_t> scanType_;
  // Per cell: a top blocker there keeps the cell out of lines, so no scan starts from it.
  std::vector<std::uint8_t> cutsLines_;
};

}  // namespace sweetfall::sim
