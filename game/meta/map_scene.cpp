#include "game/meta/map_scene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "game/meta/level_end_payout.h"
#include "game/meta/map_levels.h"
#include "game/meta/map_top_bar.h"
#include "game/meta/play_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// --- Layout (content pixels, origin at the centre, y up) ---
constexpr sf::Vec2 kTopBarAt{0.0f, 580.0f};
constexpr sf::Vec2 kTitleAt{0.0f, 465.0f};
constexpr int kTitleFontSize = 60;
// The grid's first row, the distance between buttons, and the buttons' scale.
constexpr float kGridTopY = 360.0f;
constexpr float kGridStep = 132.0f;
constexpr float kLevelButtonScale = 0.85f;
constexpr sf::Vec2 kLevelButtonSize{140.0f, 140.0f};
constexpr int kLevelFontSize = 52;
constexpr float kStarY = -44.0f;
constexpr float kStarStep = 38.0f;
constexpr float kStarScale = 0.3f;
constexpr sf::Vec2 kPlayAt{0.0f, -500.0f};
constexpr sf::Vec2 kPlaySize{340.0f, 120.0f};

// Where button `index` (from the grid's first) stands.
sf::Vec2 GridPosition(int index) {
  const int column = index % ShownLevels::kColumns;
  const int row = index / ShownLevels::kColumns;
  const float middle = static_cast<float>(ShownLevels::kColumns - 1) / 2.0f;
  return {(static_cast<float>(column) - middle) * kGridStep,
          kGridTopY - static_cast<float>(row) * kGridStep};
}

}  // namespace

MapScene::MapScene(App& app) : InterfaceScene(app, "MapScene") {}

MapScene::~MapScene() = default;

void MapScene::Start() {
  App& run = app();
  UserData& user = run.user();
  run.audio().BG_PlayLevel();
  passLevel = user.DB_PassLevel();

  sf::Node& screen = root();
  AddPicture(screen, "Bg", "map_bg", {});
  topBar_ = std::make_unique<MapTopBar>(user, scheduler(), tweens(), screen, kTopBarAt);
  AddLabel(screen, "Title", "Level " + std::to_string(passLevel), kTitleAt, kTitleFontSize);
  BuildLevelButtons(screen.CreateChild("Levels"));
  AddButton(
      screen, "PlayBt", "button_big_green", kPlayAt, kPlaySize, [this] { ClcikOpenPlayUI(); },
      "Play", 60);

  topBar_->Start();
  frames().AddPerFrame([this] { topBar_->Refresh(); });
  scheduler().Start(PayoutIE().Named("PayoutIE"));
}

void MapScene::BuildLevelButtons(sf::Node& parent) {
  UserData& user = app().user();
  const int wanted = std::max(passLevel, 1) + ShownLevels::kLevelsAhead;
  const ShownLevels shown = MapShownLevels(passLevel, ShippedLevelCount(app().data(), wanted));
  for (int level = shown.first; level <= shown.last; ++level) {
    const LevelButtonState state = LevelButtonStateOf(level, passLevel);
    sf::Node& button = AddButton(
        parent, "Level_" + std::to_string(level), std::string(LevelButtonSprite(state)),
        GridPosition(level - shown.first), kLevelButtonSize, [this, level] { ClickLevel(level); });
    button.SetScale({kLevelButtonScale, kLevelButtonScale, 1.0f});
    if (state == LevelButtonState::Locked) continue;
    AddLabel(button, "Text", std::to_string(level), {0.0f, 10.0f}, kLevelFontSize);
    sf::Node& stars = button.CreateChild("Stars");
    const int best = user.DB_LevelStar(level);
    for (int i = 0; i < 3; ++i) {
      AddPicture(stars, "Star_" + std::to_string(i), i < best ? "star_full" : "star_empty",
                 {static_cast<float>(i - 1) * kStarStep, kStarY}, kStarScale);
    }
  }
}

void MapScene::ClickLevel(int num) {
  app().audio().Bt();
  if (num > passLevel) return;
  app().user().DB_SelectLevel(num);
  OpenPlayUI();
}

void MapScene::ClcikOpenPlayUI() {
  app().audio().Bt();
  UserData& user = app().user();
  user.DB_SelectLevel(user.DB_PassLevel());
  OpenPlayUI();
}

void MapScene::OpenPlayUI() { app().ui().OpenUI<PlayPanel>(); }

sf::Task MapScene::PayoutIE() {
  sf::Scheduler& waits = scheduler();
  for (int check = 0; check < kLoadingChecks && app().transition().canvasObject() != nullptr;
       ++check) {
    co_await waits.Seconds(kLoadingCheckSeconds);
  }
  const std::optional<LevelEndPayout> payout = PayLevelEnd(app().state().play, app().user());
  if (!payout) co_return;
  if (payout->paysAnything()) {
    topBar_->RefreshAnim(payout->coinsBefore, kCoinCountUpSeconds, [this] { OpenPlayUI(); });
  } else {
    OpenPlayUI();
  }
}

}  // namespace sweetfall
