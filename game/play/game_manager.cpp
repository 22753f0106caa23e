// The controller's links, its per-frame entry and the touch step: selection, drag and swap.

#include "game/play/game_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scheduler.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/play/booster_handoff.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

GameManager::GameManager(GameScene& scene) : scene_(scene) {}

GameManager::~GameManager() = default;

GameUI& GameManager::ui() const {
  if (ui_ == nullptr) throw std::logic_error("GameManager: no goal display installed");
  return *ui_;
}

SkillManager& GameManager::specials() const {
  if (specials_ == nullptr) throw std::logic_error("GameManager: no specials manager installed");
  return *specials_;
}

// Throws like ui() when no goal display is installed.
bool GameManager::IsWin() const { return ui().isWin; }

// --- Per frame ---

void GameManager::Update() {
  const sf::Ticks now = scene_.scheduler().Now();
  // Time is added before the input check, so play time also runs while the board is blocked.
  scene_.state().dataManager.gameTime += now - lastFrameTime_;
  lastFrameTime_ = now;
  if (!InputBlocked()) {
    if (touchDown_) Finer();
    // The glove's first piece must survive the lift, since its partner is chosen with a later
    // touch.
    const bool keepGlovePiece = boosters_ != nullptr && boosters_->GloveArmed();
    if (touchReleased_ && !keepGlovePiece) ClearSelect();
  }
  // Cleared even when input is blocked, so a lift during a wait cannot drop a selection made
  // afterwards.
  touchReleased_ = false;
}

bool GameManager::InputBlocked() const {
  // gamePaused blocks the board too: a level that is setting up or out of moves takes no move.
  const PlayFlags& flags = scene_.flags();
  return flags.wait || flags.shufflePlayIng || flags.skillPlayIng || flags.gamePaused ||
         ui().isWin || ui().isPaused;
}

// --- Touches ---

void GameManager::Touch(const sf::TouchEvent& touch, sf::Vec2 world) {
  switch (touch.phase) {
    case sf::TouchPhase::Began:
      if (touchId_) return;
      touchId_ = touch.id;
      touchDown_ = true;
      break;
    case sf::TouchPhase::Moved:
      // An empty touchId_ equals no id, so events of unfollowed fingers return before they can
      // overwrite the stored position.
      if (touchId_ != touch.id) return;
      break;
    case sf::TouchPhase::Ended:
      if (touchId_ != touch.id) return;
      touchId_.reset();
      touchDown_ = false;
      touchReleased_ = true;
      break;
  }
  touchScreen_ = touch.position;
  touchWorld_ = world;
}

void GameManager::Finer() {
  // The drag rules count screen pixels with y up, as rows grow.
  const sf::Vec2 finger{touchScreen_.x, -touchScreen_.y};
  const bool boosterTouch =
      boosters_ != nullptr && boosters_->PropsSkillReadyIng() &&
      (selectObj == nullptr || (nextObj == nullptr && boosters_->GloveArmed()));
  // Which piece is under the finger matters only to a booster and to a drag that has not taken
  // its piece yet: once it has, the drag follows the finger alone.
  Obj* touched = boosterTouch || selectObj == nullptr
                     ? scene_.objGeneration().GetTouchObj(touchWorld_)
                     : nullptr;
  if (boosterTouch) {
    boosters_->PropsTouch(touched, finger);
    return;
  }
  if (TouchDrag(touched, finger) == SwapOutcome::Accepted) ObjWait();
}

// --- Selection and drag ---

SwapOutcome GameManager::TouchDrag(Obj* touched, sf::Vec2 fingerPos) {
  // A failed selection is tried again each frame, so a finger sliding from a blocked piece onto a
  // movable one picks that one up, and the drag is measured from there.
  if (selectObj == nullptr) {
    TrySelect(touched, fingerPos);
    return SwapOutcome::None;
  }
  // Once a neighbour is set, later frames do nothing, which limits a touch to one swap attempt
  // until ClearSelect.
  if (nextObj == nullptr) return DisXY(fingerPos);
  return SwapOutcome::None;
}

bool GameManager::TrySelect(Obj* touched, sf::Vec2 fingerPos) {
  const bool takes =
      touched != nullptr && Movable(scene_, *touched) && touched->data.objState() == ObjState::None;
  selectObj = takes ? touched : nullptr;
  startFingerPos = fingerPos;
  return selectObj != nullptr;
}

SwapOutcome GameManager::DisXY(sf::Vec2 fingerPos) {
  if (selectObj == nullptr) return SwapOutcome::None;
  // Checked again each frame because the piece may have changed since it was selected.
  if (!selectObj->data.b_Change || HasTop(scene_, selectObj->data.row(), selectObj->data.col())) {
    ClearSelect();
    return SwapOutcome::None;
  }
  nowFingerPos = fingerPos;
  const float dx = nowFingerPos.x - startFingerPos.x;
  // A finger moving up from screen y 600 to 550 arrives as -600 and -550, so dy is 50, more than
  // 40, and the row above is chosen.
  const float dy = nowFingerPos.y - startFingerPos.y;
  xMoveDis = std::abs(dx);
  yMoveDis = std::abs(dy);
  // The dominant axis decides; equal distances count as vertical.
  if (xMoveDis > yMoveDis) {
    // Exactly 40 pixels is not enough. With dx = -50 and dy = 30 the horizontal axis wins and the
    // column step is -1.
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
  if (!Movable(scene_, *neighbour)) {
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

// Drops the pointers only; a piece the glove has enlarged must get its size back before this.
void GameManager::ClearSelect() {
  selectObj = nullptr;
  nextObj = nullptr;
}

}  // namespace sweetfall
