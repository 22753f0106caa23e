#include "game/play/panels/lose_panel.h"

#include "game/app.h"
#include "game/play/game_scene.h"
#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kTitleAt{0.0f, 255.0f};
constexpr sf::Vec2 kTextAt{0.0f, 90.0f};
constexpr sf::Vec2 kReStartAt{0.0f, -60.0f};
constexpr sf::Vec2 kExitAt{0.0f, -190.0f};
constexpr sf::Vec2 kBigSize{340.0f, 120.0f};
constexpr sf::Vec2 kWideSize{256.0f, 112.0f};

}  // namespace

LosePanel::LosePanel(App& app) : MyUIBase(app) {}

void LosePanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  AddLabel(title, "Text", "Level failed", {0.0f, 6.0f}, 52);
  AddLabel(body, "Text", "Don't give up!", kTextAt, 44, kBodyTextColour);
  AddButton(body, "ReStartBt", "button_big_green", kReStartAt, kBigSize, [this] { ClickReStart(); },
            "Retry", 52);
  AddButton(body, "ExitBt", "button_wide_orange", kExitAt, kWideSize, [this] { ClickExit(); },
            "Exit", 40);
}

void LosePanel::Show(const UiArgs& args) {
  if (!isOpenIng) chosen_ = false;
  MyUIBase::Show(args);
}

bool LosePanel::Choose() {
  if (chosen_ || !isOpenIng) return false;
  chosen_ = true;
  return true;
}

void LosePanel::ClickExit() {
  if (!Choose()) return;
  Close();
  app().audio().Bt();
  GameScene* scene = app().gameScene();
  if (scene == nullptr) return;
  ReportAbandonedAttempt(app());
  scene->gameUI().Exit();
}

void LosePanel::ClickReStart() {
  if (!Choose()) return;
  Close();
  app().audio().Bt();
  if (GameScene* scene = app().gameScene()) scene->gameUI().ReStart();
}

}  // namespace sweetfall
