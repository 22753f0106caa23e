// The scene start and the set-up task: the level is built, the opening animation plays, and
// 2.4 s after the start the first pieces fall; once they have settled the level-start gifts are
// placed and input opens (still_watch.cpp).

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/level/level_manager.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/drop_manager.h"
#include "game/match/remove_manager.h"
#include "game/play/booster_handoff.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/play/spine_row_anim.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

// The opening animation's timeline, in seconds from the set-up's start.
constexpr double kOpeningShowSeconds = 0.3;
constexpr double kOpeningCentreSeconds = 0.1;
constexpr double kOpeningHoldSeconds = 1.5;
constexpr double kOpeningSlideSeconds = 1.5;
constexpr double kOpeningPlaySeconds = 0.5;  // into the slide, when play starts (2.4 s)
constexpr double kOpeningDropSeconds = 1.0;  // after play started, the animation goes
constexpr float kOpeningSlideToX = 3.0f;
constexpr float kOpeningStartX = -3.0f;
// The ribbon names the level; its text is counted in picture pixels like the ribbon itself.
constexpr int kOpeningFontSize = 60;
constexpr int kOpeningTextOrder = 200;

}  // namespace

void GameManager::Start() {
  scene_.audio().BG_PlayGame();
  lastFrameTime_ = scene_.scheduler().Now();
  scene_.frames().AddPerFrame([this] { Update(); });
  scene_.scheduler().Start(InitAllData().Named("InitAllData"));
}

sf::Task GameManager::InitAllData() {
  GameUI& display = ui();
  display.play().loseBuyStepShowCount = 0;
  scene_.flags().gamePaused = true;
  scene_.BuildBoard();
  scene_.state().dataManager.GameDataInit(scene_.levelManager().moveStep, scene_.user());
  scene_.removeManager().Clear();
  display.Init();

  co_await scene_.scheduler().Seconds(kOpeningShowSeconds);
  co_await Opening().Named("Opening");
}

sf::Task GameManager::Opening() {
  sf::Scheduler& scheduler = scene_.scheduler();
  sf::Node& opening = scene_.root().CreateChild("vqwin02");
  PlaySpineRow(scene_, opening, "vqwin02");
  opening.SetSortingOrder(kOpeningTextOrder - 1);
  opening.SetPosition({kOpeningStartX, 0.0f, 0.0f});
  sf::Node& title = opening.CreateChild("Text");
  title.SetLabel({"Level " + std::to_string(scene_.state().level()), kOpeningFontSize, {}});
  title.SetSortingOrder(kOpeningTextOrder);
  const sf::NodeRef ref = opening.Ref();
  co_await scheduler.Seconds(kOpeningCentreSeconds);
  if (ref) ref->SetPosition({});
  co_await scheduler.Seconds(kOpeningHoldSeconds);
  scene_.tweens().Move(ref, {kOpeningSlideToX, 0.0f, 0.0f}, kOpeningSlideSeconds);
  co_await scheduler.Seconds(kOpeningPlaySeconds);
  StartGame();
  co_await scheduler.Seconds(kOpeningDropSeconds);
  if (ref) ref->Destroy();
}

void GameManager::StartGame() {
  scene_.dropManager().StartDetectDrop(true);
  scene_.flags().gamePaused = false;
  GuideWarn();
}

void GameManager::SendProp() {
  // The gifts belong to the boosters; a scene without them places none.
  if (boosters_ != nullptr) boosters_->SendProp();
}

}  // namespace sweetfall
