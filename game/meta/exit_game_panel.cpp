/*
 * Lays out a small question panel with two buttons and passes a "Quit" tap on to the window
 * manager as a request; "Stay" only closes the panel.
 */
#include "game/meta/exit_game_panel.h"

#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kButtonSize{256.0f, 112.0f};
// The two buttons side by side, a little smaller than a wide button, inside the frame's sides.
constexpr float kButtonX = 130.0f;
// Scaled, a button is 256 * 0.9 = 230.4 wide; with centres 260 apart that leaves a gap of about 30
// between the two.
constexpr float kButtonScale = 0.9f;

}  // namespace

ExitGamePanel::ExitGamePanel(App& app) : MyUIBase(app) {}

void ExitGamePanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_small");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", {0.0f, 175.0f});
  AddLabel(ribbon, "TitleText", "Quit?", {0.0f, 6.0f}, 56);
  AddLabel(body, "Text", "Do you want to\nleave the game?", {0.0f, 30.0f}, 36, kBodyTextColour);
  AddButton(
      body, "QuitBt", "button_wide_orange", {-kButtonX, -110.0f}, kButtonSize,
      [this] { ClickQuit(); }, "Quit")
      .SetScale({kButtonScale, kButtonScale, 1.0f});
  AddButton(
      body, "StayBt", "button_wide_green", {kButtonX, -110.0f}, kButtonSize, [this] { Close(); },
      "Stay")
      .SetScale({kButtonScale, kButtonScale, 1.0f});
}

// Plays the button sound and leaves the ending to the manager; the panel does not close itself
// here.
void ExitGamePanel::ClickQuit() {
  app().audio().Bt();
  manager().RequestQuit();
}

}  // namespace sweetfall
