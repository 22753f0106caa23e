// The scene start and the set-up task: the level is built, the opening animation plays, and
// 2.4 s after the start the first pieces fall; once they have settled the level-start gifts are
// placed and input opens (still_watch.cpp).

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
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
#include "game/shell/app.h"
#include "game/shell/top_ui_panel.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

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
// The goal plate under the ribbon, in picture pixels from the ribbon's centre.
constexpr float kPicturePixelsPerCell = 128.0f;
constexpr float kOpeningGoalY = -115.0f;
constexpr float kOpeningGoalIconX = -120.0f;
constexpr float kOpeningGoalIconScale = 0.6f;
constexpr float kOpeningGoalTextX = 40.0f;
constexpr int kOpeningGoalFontSize = 44;

}  // namespace

void GameManager::Start() {
  scene_.audio().BG_PlayGame();
  // The shops a level opens bring the run's top bar up over themselves; until then it is hidden.
  TopUIPanel::OpenIfNone(scene_.app().ui()).HideTop();
  lastFrameTime_ = scene_.scheduler().Now();
  scene_.frames().AddPerFrame([this] { Update(); });
  scene_.scheduler().Start(InitAllData().Named("InitAllData"));
}

sf::Task GameManager::InitAllData() {
  GameUI& display = ui();
  display.play().loseBuyStepShowCount = 0;
  BusyFlag settingUp(scene_.flags().gamePaused);
  scene_.BuildBoard();
  scene_.state().dataManager.GameDataInit(scene_.levelManager().moveStep, scene_.user());
  scene_.removeManager().Clear();
  display.Init();
  display.play().lifeTakenAtStart = false;  // the level is playable: the life is spent

  co_await scene_.scheduler().Seconds(kOpeningShowSeconds);
  co_await Opening(std::move(settingUp)).Named("Opening");
}

void GameManager::AddOpeningGoal(sf::Node& opening) {
  // What to do, under the level's name: "Collect 3" beside the goal's own icon, on a dark plate.
  const float unit = scene_.gridGeneration().geometry().gridSize / kPicturePixelsPerCell;
  const GameUI& display = scene_.gameUI();
  sf::Node& plate = opening.CreateChild("Goal");
  plate.SetSprite("toast_bg");
  plate.SetPosition({0.0f, kOpeningGoalY * unit, 0.0f});
  plate.SetSortingOrder(kOpeningTextOrder - 1);
  sf::Node& icon = plate.CreateChild("Icon");
  icon.SetVisual(sf::Sprite{scene_.resources().GetTargetSprite(scene_.state().levelsType), 0.0f,
                            display.GoalIconSkin()});
  icon.SetPosition({kOpeningGoalIconX * unit, 0.0f, 0.0f});
  icon.SetScale({kOpeningGoalIconScale, kOpeningGoalIconScale, 1.0f});
  icon.SetSortingOrder(kOpeningTextOrder);
  sf::Node& text = plate.CreateChild("Text");
  text.SetLabel(
      {fmt::format("Collect {}", display.currentTarget().value), kOpeningGoalFontSize, {}});
  text.SetPosition({kOpeningGoalTextX * unit, 0.0f, 0.0f});
  text.SetSortingOrder(kOpeningTextOrder);
}

sf::Task GameManager::Opening(BusyFlag settingUp) {
  sf::Scheduler& scheduler = scene_.scheduler();
  sf::Node& opening = scene_.root().CreateChild("vqwin02");
  PlaySpineRow(scene_, opening, "vqwin02");
  opening.SetSortingOrder(kOpeningTextOrder - 1);
  // The ribbon crosses the middle of the screen, where the board is.
  const float middle = scene_.gridGeneration().geometry().viewCentreY;
  opening.SetPosition({kOpeningStartX, middle, 0.0f});
  sf::Node& title = opening.CreateChild("Text");
  title.SetLabel({"Level " + std::to_string(scene_.state().level()), kOpeningFontSize, {}});
  title.SetSortingOrder(kOpeningTextOrder);
  AddOpeningGoal(opening);
  const sf::NodeRef ref = opening.Ref();
  co_await scheduler.Seconds(kOpeningCentreSeconds);
  if (ref) ref->SetPosition({0.0f, middle, 0.0f});
  co_await scheduler.Seconds(kOpeningHoldSeconds);
  scene_.tweens().Move(ref, {kOpeningSlideToX, middle, 0.0f}, kOpeningSlideSeconds);
  co_await scheduler.Seconds(kOpeningPlaySeconds);
  StartGame(settingUp);
  co_await scheduler.Seconds(kOpeningDropSeconds);
  if (ref) ref->Destroy();
}

void GameManager::StartGame(BusyFlag& settingUp) {
  scene_.dropManager().StartDetectDrop(true);
  settingUp.Release();
  GuideWarn();
}

void GameManager::SendProp() {
  // The gifts belong to the boosters; a scene without them places none.
  if (boosters_ != nullptr) boosters_->SendProp();
}

}  // namespace sweetfall
