#include "game/play/game_manager.h"

#include <cmath>

#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/play/game_scene.h"

namespace sweetfall {

GameManager::GameManager(GameScene& scene) : scene_(scene) {}

bool GameManager::Movable(const Obj& piece) const {
  return ObjFlag(scene_, piece.data.key, DataGameObjType::b_Change) &&
         !HasTop(scene_, piece.data.row(), piece.data.col());
}

SwapOutcome GameManager::TouchDrag(Obj* touched, sf::Vec2 fingerPos) {
  if (selectObj == nullptr) {
    TrySelect(touched, fingerPos);
    return SwapOutcome::None;
  }
  if (nextObj == nullptr) return DisXY(fingerPos);
  return SwapOutcome::None;
}

bool GameManager::TrySelect(Obj* touched, sf::Vec2 fingerPos) {
  selectObj = touched != nullptr && Movable(*touched) && touched->data.objState() == ObjState::None
                  ? touched
                  : nullptr;
  startFingerPos = fingerPos;
  return selectObj != nullptr;
}

SwapOutcome GameManager::DisXY(sf::Vec2 fingerPos) {
  if (selectObj == nullptr) return SwapOutcome::None;
  if (!selectObj->data.b_Change || HasTop(scene_, selectObj->data.row(), selectObj->data.col())) {
    ClearSelect();
    return SwapOutcome::None;
  }
  nowFingerPos = fingerPos;
  const float dx = nowFingerPos.x - startFingerPos.x;
  const float dy = nowFingerPos.y - startFingerPos.y;
  xMoveDis = std::abs(dx);
  yMoveDis = std::abs(dy);
  // The dominant axis decides; equal distances count as vertical.
  if (xMoveDis > yMoveDis) {
    if (xMoveDis > kDragPixels) return GetSelectObj(*selectObj, 0, dx > 0.0f ? 1 : -1);
  } else if (yMoveDis > kDragPixels) {
    return GetSelectObj(*selectObj, dy > 0.0f ? 1 : -1, 0);
  }
  return SwapOutcome::None;
}

SwapOutcome GameManager::GetSelectObj(Obj& piece, int rowStep, int colStep) {
  ObjGeneration& generation = scene_.objGeneration();
  Obj* neighbour = generation.GetObj(piece.data.row() + rowStep, piece.data.col() + colStep);
  if (neighbour == nullptr) {
    ClearSelect();
    return SwapOutcome::None;
  }
  if (!Movable(*neighbour)) {
    ClearSelect();
    return SwapOutcome::None;
  }
  if (!neighbour->data.b_Change) {
    nextObj = nullptr;
    return SwapOutcome::None;
  }
  nextObj = neighbour;
  if (!generation.DistanceChecker(piece, *neighbour)) return SwapOutcome::None;
  return generation.RuleChecker(piece, *neighbour) ? SwapOutcome::Accepted : SwapOutcome::Refused;
}

void GameManager::ClearSelect() {
  selectObj = nullptr;
  nextObj = nullptr;
}

}  // namespace sweetfall
