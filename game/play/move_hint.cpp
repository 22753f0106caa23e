// The move hint: after a quiet spell (the store's hint delay) the controller shows a possible
// move, as two frames on its cells or, in the other hint style, by nudging the pieces. It is
// restarted when play starts and at the end of every move, and cleared when a move is accepted.

#include <optional>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/match/hint_search.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall {
namespace {

constexpr int kFrameOrder = 50;  // above the pieces
constexpr const char* kFrameSprite = "fx_glow";
constexpr int kFramesStyle = 2;
constexpr double kAnimationEverySeconds = 4.0;
// The other style's animations: a nudge of this many world units toward the partner and back,
// and a pulse to this scale and back, each way in this time.
constexpr float kNudge = 0.15f;
constexpr float kPulse = 1.15f;
constexpr double kHintStepSeconds = 0.25;

void ShowFrame(sf::NodeRef& frame, sf::Vec3 at) {
  if (!frame) return;
  frame->SetPosition(at);
  frame->SetActive(true);
}

void HideFrame(sf::NodeRef& frame) {
  if (frame) frame->SetActive(false);
}

// The direction the hinted piece moves in: "U" one row up, "D" one row down, "R" one column
// right, "L" one column left; "D" when the cells coincide.
sf::Vec3 NudgeToward(const Obj& from, const Obj& to) {
  const int rows = to.data.row() - from.data.row();
  const int cols = to.data.col() - from.data.col();
  if (rows > 0) return {0.0f, kNudge, 0.0f};
  if (cols > 0) return {kNudge, 0.0f, 0.0f};
  if (cols < 0) return {-kNudge, 0.0f, 0.0f};
  return {0.0f, -kNudge, 0.0f};
}

}  // namespace

void GameManager::MakeHintFrames() {
  for (sf::NodeRef* frame : {&warnKuang1, &warnKuang2}) {
    if (*frame) continue;
    sf::Node& node = scene_.root().CreateChild(frame == &warnKuang1 ? "warnKuang1" : "warnKuang2");
    node.SetSprite(kFrameSprite);
    node.SetSortingOrder(kFrameOrder);
    node.SetActive(false);
    *frame = node.Ref();
  }
}

sf::Task GameManager::WarnIE() {
  warnObj1 = nullptr;
  warnObj2 = nullptr;
  warnObjs.clear();
  co_await scene_.scheduler().WaitTicks(tiptimes);

  const std::optional<MoveHint> hint = FindMoveHint(scene_);
  if (hint) {
    warnObj1 = hint->obj1;
    warnObj2 = hint->obj2;
    warnObjs = hint->warnObjs;
  }
  if (IsWin()) {
    ClearWarn();
    co_return;
  }
  if (!hint) co_return;
  if (tiptype == kFramesStyle) {
    MakeHintFrames();
    ShowFrame(warnKuang1, CellPosition(scene_, warnObj1->data.row(), warnObj1->data.col()));
    ShowFrame(warnKuang2, CellPosition(scene_, warnObj2->data.row(), warnObj2->data.col()));
    co_return;
  }
  warnObjs.push_back(warnObj1);
  while (!IsWin()) {
    PlayHintAnimations();
    co_await scene_.scheduler().Seconds(kAnimationEverySeconds);
  }
}

void GameManager::PlayHintAnimations() {
  StopHintAnimations();
  sf::TweenRunner& tweens = scene_.tweens();
  for (Obj* piece : warnObjs) {
    if (!piece->img) continue;
    sf::Node& picture = *piece->img;
    HintAnimation animation{piece->img, picture.position(), picture.scale(), {}};
    if (piece == warnObj1) {
      animation.tween =
          tweens
              .Move(piece->img, picture.position() + NudgeToward(*warnObj1, *warnObj2),
                    kHintStepSeconds)
              .SetLoops(2, sf::LoopType::Yoyo);
    } else {
      animation.tween =
          tweens.Scale(piece->img, kPulse, kHintStepSeconds).SetLoops(2, sf::LoopType::Yoyo);
    }
    hintAnimations_.push_back(animation);
  }
}

void GameManager::StopHintAnimations() {
  for (HintAnimation& animation : hintAnimations_) {
    animation.tween.Kill();
    if (sf::Node* picture = animation.picture.get()) {
      picture->SetPosition(animation.position);
      picture->SetScale(animation.scale);
    }
  }
  hintAnimations_.clear();
}

void GameManager::ClearWarn() {
  HideFrame(warnKuang1);
  HideFrame(warnKuang2);
  warnCor.Stop();
  StopHintAnimations();
}

void GameManager::GuideWarn() {
  if (IsWin()) return;
  ClearWarn();
  warnCor = scene_.scheduler().Start(WarnIE().Named("WarnIE"));
}

}  // namespace sweetfall
