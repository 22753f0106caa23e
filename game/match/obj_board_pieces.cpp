/*
 * Lets callers ask about or release the piece in a cell by its coordinates alone; each method
 * looks the piece up in the grid itself and treats an empty cell as false or as nothing to do.
 */
#include <algorithm>

#include "game/data/board_keys.h"
#include "game/level/levels_type.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

bool ObjGeneration::HasPieceAt(int row, int column) const { return GetObj(row, column) != nullptr; }

bool ObjGeneration::PieceKeyIs(int row, int column, std::string_view key) const {
  const Obj* piece = GetObj(row, column);
  return piece != nullptr && piece->data.key == key;
}

bool ObjGeneration::PassedPortalExit(int row, int column, Cell exit) const {
  const Obj* piece = GetObj(row, column);
  if (piece == nullptr) return false;
  const std::vector<Cell>& used = piece->data.portalEnds;
  return std::find(used.begin(), used.end(), exit) != used.end();
}

// SetObjState ignores None on a claimed piece, so a piece in WaitRemove keeps that state here. The
// match test looks the cell up again instead of reusing `piece`, so it works on whatever DesJObj
// left there.
void ObjGeneration::FreePiece(int row, int column) {
  Obj* piece = GetObj(row, column);
  if (piece == nullptr) return;
  if (scene_.state().levelsType == LevelsType::_3 && piece->data.key == kCherryKey) {
    scene_.removeManager().DesJObj(row, column);
  } else {
    piece->data.SetObjState(ObjState::None);
  }
  TestPieceForMatch(row, column);
}

void ObjGeneration::TestPieceForMatch(int row, int column) {
  if (Obj* piece = GetObj(row, column)) scene_.removeManager().CheckObj(piece);
}

}  // namespace sweetfall
