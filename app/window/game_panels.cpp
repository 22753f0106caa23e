/*
 * Hands the caller's window manager to the level's panel list, then the meta one.
 */
#include "app/window/game_panels.h"

#include "game/meta/meta_panels.h"
#include "game/play/panels/level_panels.h"

namespace sweetfall::app {

void RegisterGamePanels(MyUiManager& ui) {
  RegisterLevelPanels(ui);
  RegisterMetaPanels(ui);
}

}  // namespace sweetfall::app
