// The piece operations of the two board objects with behaviour of their own: the strawberry
// box ("CM", four pieces on a 2 x 2 block) and the magic ball ("MQ").

#include <array>
#include <string>

#include "game/data/board_keys.h"
#include "game/level/level_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_mq.h"
#include "game/match/obj_strawberry.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

Cell Obj::GetStrawberryObjPos() const {
  const Cell cell = data.cell();
  const std::string corner = scene_.levelManager().GetObjKey_1(cell.row, cell.column);
  if (corner == kBoxTopRightCorner) return {cell.row, cell.column - 1};
  if (corner == kBoxBottomLeftCorner) return {cell.row + 1, cell.column};
  if (corner == kBoxBottomRightCorner) return {cell.row + 1, cell.column - 1};
  return cell;
}

void Obj::RemoveCM() {
  if (strawberryObj) strawberryObj->Remove();
}

void Obj::DP_RemoveCMCount() {
  if (!strawberryObj || strawberryObj->PD_Count()) return;
  PlayBoardSound(scene_, "obj_berrybox");

  const Cell anchor = data.cell();
  const std::array<Cell, 4> block{
      Cell{anchor.row, anchor.column}, Cell{anchor.row, anchor.column + 1},
      Cell{anchor.row - 1, anchor.column}, Cell{anchor.row - 1, anchor.column + 1}};
  ObjGeneration& generation = scene_.objGeneration();
  RemoveManager& removal = scene_.removeManager();
  for (const Cell cell : block) {
    Obj* piece = generation.GetObj(cell.row, cell.column);
    // Only the box's own pieces go: a block cut short by the board's edge or by a level
    // without the box's other corners leaves its neighbours alone.
    if (piece == nullptr || piece->data.key != kStrawberryBoxKey) continue;
    removal.EmptyCellOf(*piece);
    piece->DestroyObject();
  }
  strawberryObj.reset();
}

void Obj::RemoveMQ() {
  if (obj_MQ) obj_MQ->Add();
}

}  // namespace sweetfall
