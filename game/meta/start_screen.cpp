/*
 * Lays out the start screen and passes a press of the play button on to home_, unless a transition
 * is already on screen.
 */
#include "game/meta/start_screen.h"

#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {

StartScreen::StartScreen(App& app) : InterfaceScene(app, "StartScreen"), home_(app) {}

void StartScreen::Start() {
  app().audio().BG_PlayLevel();
  sf::Node& screen = root();
  AddPicture(screen, "Bg", "home_bg", {});
  AddPicture(screen, "Logo", "logo", {0.0f, 280.0f});
  AddButton(
      screen, "PlayBt", "button_big_green", {0.0f, -330.0f}, {340.0f, 120.0f},
      [this] { ClickPlay(); }, "Play", 64);
}

void StartScreen::ClickPlay() {
  app().audio().Bt();
  // The click sound has already played here, so an ignored tap is still heard.
  if (app().transition().canvasObject() != nullptr) return;
  home_.click();
}

}  // namespace sweetfall
