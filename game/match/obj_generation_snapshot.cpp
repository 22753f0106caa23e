// Saving the pieces of a still board and putting them back, into this scene or a fresh one of
// the same level.

#include <cstddef>

#include "engine/scene/node.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_mq.h"
#include "game/match/obj_strawberry.h"
#include "game/match/pieces_snapshot.h"
#include "game/match/pool_manager.h"

namespace sweetfall {

// The grid is walked row by row from row 0, which gives the saved list its order; null cells add
// no entry.
PiecesSnapshot ObjGeneration::SavePieces() const {
  PiecesSnapshot snapshot;
  for (int row = 0; row < objArray_.rows(); ++row) {
    for (int col = 0; col < objArray_.columns(); ++col) {
      const Obj* piece = objArray_.at(row, col);
      if (piece == nullptr) continue;
      SavedPiece saved;
      saved.data = piece->data;
      if (const sf::Node* node = piece->gameObject()) saved.position = node->position();
      // Without a box the count stays at -1, so a restore can tell a piece with no box from a box
      // with 0 strawberries left.
      if (piece->strawberryObj)
        saved.strawberries = static_cast<int>(piece->strawberryObj->count());
      if (piece->obj_MQ) {
        saved.ballCharge = piece->obj_MQ->number;
        saved.ballCell = piece->obj_MQ->pos;
      }
      snapshot.pieces.push_back(std::move(saved));
    }
  }
  for (const Obj* last : buildColLastGameDic) {
    // The column's last piece counts only if the board still holds that same object at its
    // recorded cell; otherwise nullopt is saved instead of a stale cell.
    const bool onBoard = last != nullptr && GetObj(last->data.row(), last->data.col()) == last;
    snapshot.lastSpawned.push_back(onBoard ? std::optional<Cell>(last->data.cell()) : std::nullopt);
  }
  const std::deque<std::string>& pending = poolManager_->objPoolKeyStr();
  snapshot.pendingKeys.assign(pending.begin(), pending.end());
  snapshot.pooled = poolManager_->PooledAlive();
  return snapshot;
}

// The current pieces all go to the pool first, then each saved piece is made anew, and only then
// are the references between pieces and the pool's own state put back.
void ObjGeneration::RestorePieces(const PiecesSnapshot& snapshot) {
  for (int row = 0; row < objArray_.rows(); ++row) {
    for (int col = 0; col < objArray_.columns(); ++col) {
      Obj* piece = objArray_.at(row, col);
      if (piece == nullptr) continue;
      ClearObj(*piece);
      poolManager_->AddObjStack(piece);
    }
  }
  for (const SavedPiece& saved : snapshot.pieces) {
    const Cell cell = saved.data.cell();
    ObjInstantiate(cell.row, cell.column, saved.data.key, CreateSkillType::NONE);
    Obj& piece = *GetObj(cell.row, cell.column);
    if (saved.data.skillType != SkillType::None && saved.data.type != kColourBombType) {
      piece.ChangeToSkill(saved.data.skillType, false);
    }
    // Copied after ObjInstantiate and ChangeToSkill, so the saved record has the last word over
    // anything they wrote to the piece's data.
    piece.data = saved.data;
    if (sf::Node* node = piece.gameObject()) node->SetPosition(saved.position);
    piece.SetOrderLayer(Obj::OrderLayer::Default, saved.data.defOrderLayer);
    piece.SetOrderLayer(Obj::OrderLayer::Guide, saved.data.guideOrderLayer);
    if (piece.strawberryObj && saved.strawberries >= 0) {
      // Trims a newly made box from the back without sending goal icons, so a restore takes no
      // strawberry twice towards the goal.
      piece.strawberryObj->KeepOnly(static_cast<std::size_t>(saved.strawberries));
    }
    if (piece.obj_MQ && saved.ballCharge >= 0)
      piece.obj_MQ->Restore(saved.ballCharge, saved.ballCell);
  }
  // Looked up by cell once every piece is back, since the old pointers name objects already
  // returned to the pool. A column saved as nullopt stays null.
  buildColLastGameDic.assign(snapshot.lastSpawned.size(), nullptr);
  for (std::size_t column = 0; column < snapshot.lastSpawned.size(); ++column) {
    if (const std::optional<Cell>& cell = snapshot.lastSpawned[column]) {
      buildColLastGameDic[column] = GetObj(cell->row, cell->column);
    }
  }
  // The pending keys and pool entries come last, so that nothing the clearing and making above did
  // to them outlasts the restore.
  poolManager_->SetPendingKeys(snapshot.pendingKeys);
  poolManager_->RestorePooled(snapshot.pooled);
}

}  // namespace sweetfall
