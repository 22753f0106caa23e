#include "game/play/panels/exit_panel.h"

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

ExitPanel::ExitPanel(App& app) : MyUIBase(app) {}

void ExitPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  AddLabel(title, "Text", "Quit level?", {0.0f, 6.0f}, 52);
  AddLabel(body, "Text", "Your progress in this level will be lost.", kTextAt, 32, kBodyTextColour);
  AddButton(body, "ReStartBt", "button_big_green", kReStartAt, kBigSize, [this] { ClickReStart(); },
            "Retry", 52);
  AddButton(body, "ExitBt", "button_wide_orange", kExitAt, kWideSize, [this] { Exit(); }, "Quit",
            40);
}

void ExitPanel::Show(const UiArgs& args) {
  if (!isOpenIng) chosen_ = false;
  MyUIBase::Show(args);
}

bool ExitPanel::Choose() {
  if (chosen_ || !isOpenIng) return false;
  chosen_ = true;
  return true;
}

void ExitPanel::Exit() {
  if (!Choose()) return;
  app().audio().Bt();
  if (GameScene* scene = app().gameScene()) {
    scene->gameUI().Exit();
    ReportAbandonedAttempt(app());
  }
  Close();
}

void ExitPanel::ClickReStart() {
  if (!Choose()) return;
  Close();
  app().audio().Bt();
  if (GameScene* scene = app().gameScene()) scene->gameUI().ReStart();
}

}  // namespace sweetfall
