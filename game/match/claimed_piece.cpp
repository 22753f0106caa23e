/*
 * Compares a held pointer with the piece the grid now has at the cell written in that piece's own
 * record, so both must agree.
 */
#include "game/match/claimed_piece.h"

#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

bool StandsOnBoard(GameScene& scene, const Obj& piece) {
  return piece.activeSelf() &&
         scene.objGeneration().GetObj(piece.data.row(), piece.data.col()) == &piece;
}

bool StillClaimed(GameScene& scene, const Obj& piece) {
  return piece.data.objState() == ObjState::WaitRemove && StandsOnBoard(scene, piece);
}

}  // namespace sweetfall
