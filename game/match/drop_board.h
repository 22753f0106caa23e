#pragma once
// What gravity asks of the board: pieces, top blockers, floors, pass-through holes and portals,
// read straight from the layers of one scene. The gravity pass (drop_manager.cpp) uses it to
// pass over pieces that cannot move, a piece's search (obj_drop.cpp) to find its path. Lives on
// the stack for one pass or one search; the scene outlives it.

#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/level/cell.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

class DropBoard {
 public:
  explicit DropBoard(GameScene& scene)
      : grid_(scene.gridGeneration()),
        pieces_(scene.objGeneration()),
        tops_(scene.topGeneration()),
        portals_(scene.state()._portal) {}

  int rows() const { return pieces_.objArray().rows(); }
  int columns() const { return pieces_.objArray().columns(); }
  bool OnBoard(int row, int col) const { return pieces_.OnBoard(row, col); }
  Obj* Piece(int row, int col) const { return pieces_.GetObj(row, col); }
  // HasTop's answer, read here without its call: every search asks it of many cells.
  bool Top(int row, int col) const {
    return OnBoard(row, col) && tops_.GetTop(row, col) != nullptr;
  }
  bool Floor(int row, int col) const { return !grid_.CheckFloorNull(row, col); }
  // A hole that pieces fall through.
  bool PassHole(int row, int col) const { return grid_.CheckFloorIs_MoveDown(row, col); }
  // The floor key lets pieces pass down, tile or not.
  bool PassDown(int row, int col) const { return grid_.CheckFloorIs_MoveDown_(row, col); }
  // On the board, with no piece and no top blocker.
  bool Free(int row, int col) const {
    return OnBoard(row, col) && Piece(row, col) == nullptr && !Top(row, col);
  }
  // Portal level: the cell is a portal entrance.
  bool OnEntrance(int row, int col) const {
    return portals_ && grid_.portal_Data_B().at(row, col) > 0;
  }
  // Portal level: the cell right above is an entrance with an open exit, so nothing falls from
  // it into this cell.
  bool BelowEntrance(int row, int col) const { return portals_ && grid_.PD_portal_B(row, col); }
  // Portal level: an open exit in the column at or above `from` that no piece above its
  // entrances has come out of yet: pieces will come out of it into this column.
  bool ExitFeedsColumn(Cell from) const {
    if (!portals_) return false;
    for (int row = from.row; row < rows(); ++row) {
      if (grid_.PD_portal_A(row, from.column) &&
          !grid_.PD_portal_B_UpObjCanDrop(row, from.column)) {
        return true;
      }
    }
    return false;
  }
  bool IsExit(int row, int col) const {
    return portals_ && OnBoard(row, col) && grid_.PD_portal_A_Build(row, col);
  }

  // Whether the piece at (row, col) can have a way down now: the cell below it is free with a
  // floor or a hole pieces fall through, or a cell diagonally below is free with a floor. A
  // piece without one finds no path (its search has no effect then), so the pass skips the
  // search; portals only ever stop a fall or a slide sooner. Not for a piece on a portal
  // entrance, which the search sends through the portal.
  bool MayFall(int row, int col) const {
    if (OnEntrance(row, col)) return true;
    const int below = row - 1;
    return (Free(below, col) && (Floor(below, col) || PassHole(below, col))) ||
           (Free(below, col - 1) && Floor(below, col - 1)) ||
           (Free(below, col + 1) && Floor(below, col + 1));
  }
  // Whether any piece of the row may fall (MayFall): some cell of the row below takes pieces,
  // or the row holds a portal entrance. A search moves pieces down only into free cells, so a
  // row found without one keeps none while the pass searches the row.
  bool RowMayFall(int row) const {
    const int below = row - 1;
    for (int col = 0; col < columns(); ++col) {
      if (OnEntrance(row, col)) return true;
      if (Free(below, col) && (Floor(below, col) || PassHole(below, col))) return true;
    }
    return false;
  }

 private:
  const GridGeneration& grid_;
  const ObjGeneration& pieces_;
  const TopGeneration& tops_;
  bool portals_;
};

}  // namespace sweetfall
