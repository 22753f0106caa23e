// The pause menu: while it is open the board takes no touches. It leads to the quit-level panel
// and holds the music and sound switches.

#include "engine/scene/node.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_scene.h"
#include "game/play/game_ui.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

void GameUI::ClickPaused() {
  isPaused = !isPaused;
  pauseMenu_->SetActive(isPaused);
}

void GameUI::ClickBack() {
  flow().ShowExitPanel();
  ClickPaused();
}

void GameUI::ClickE() {
  scene_.audio().ClickMusic();
  ShowToggleMarks();
}

void GameUI::ClickS() {
  scene_.audio().ClickMusicEffect();
  ShowToggleMarks();
}

void GameUI::ShowToggleMarks() {
  musicOff_->SetActive(!scene_.audio().orMusic());
  soundOff_->SetActive(!scene_.audio().orMusicEffect());
}

}  // namespace sweetfall
