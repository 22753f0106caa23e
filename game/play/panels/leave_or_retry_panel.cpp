/*
 * Builds the two-button panel from the texts a subclass passes in and lets one button act per
 * showing. Both buttons go through Choose: retrying does so here, while leaving is left to the
 * subclass, whose Leave must call Choose itself.
 */
#include "game/play/panels/leave_or_retry_panel.h"

#include <utility>

#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kTitleAt{0.0f, 255.0f};
constexpr sf::Vec2 kTextAt{0.0f, 90.0f};
constexpr sf::Vec2 kReStartAt{0.0f, -60.0f};
constexpr sf::Vec2 kExitAt{0.0f, -190.0f};
constexpr sf::Vec2 kBigSize{340.0f, 120.0f};
constexpr sf::Vec2 kWideSize{256.0f, 112.0f};

}  // namespace

LeaveOrRetryPanel::LeaveOrRetryPanel(App& app, LeaveOrRetryTexts texts)
    : MyUIBase(app), texts_(std::move(texts)) {}

void LeaveOrRetryPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  AddLabel(title, "Text", texts_.title, {0.0f, 6.0f}, 52);
  AddLabel(body, "Text", texts_.text, kTextAt, texts_.textSize, kBodyTextColour);
  AddButton(
      body, "ReStartBt", "button_big_green", kReStartAt, kBigSize, [this] { ClickReStart(); },
      "Retry", 52);
  AddButton(
      body, "ExitBt", "button_wide_orange", kExitAt, kWideSize, [this] { Leave(); }, texts_.leave,
      40);
}

void LeaveOrRetryPanel::Show(const UiArgs& args) {
  // Showing a panel that is already open keeps the choice made, so a repeated Show cannot make the
  // buttons answer twice.
  if (!isOpenIng) chosen_ = false;
  MyUIBase::Show(args);
}

bool LeaveOrRetryPanel::Choose() {
  // The open check also refuses taps before the first showing, when chosen_ is still false.
  if (chosen_ || !isOpenIng) return false;
  chosen_ = true;
  return true;
}

void LeaveOrRetryPanel::ClickReStart() {
  if (!Choose()) return;
  Close();
  app().audio().Bt();
  // The scene is looked up at the tap, not kept, as the level may have gone by then.
  if (GameScene* scene = app().gameScene()) scene->gameUI().ReStart();
}

}  // namespace sweetfall
