/*
 * Supplies the texts for a failed level and carries out the exit to the map.
 */
#include "game/play/panels/lose_panel.h"

#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {

LosePanel::LosePanel(App& app)
    : LeaveOrRetryPanel(app, {"Level failed", "Don't give up!", 44, "Exit"}) {}

void LosePanel::ClickExit() {
  if (!Choose()) return;
  Close();
  app().audio().Bt();
  GameScene* scene = app().gameScene();
  if (scene == nullptr) return;
  // Reported before Exit, while the moves and play time still belong to this attempt.
  ReportAbandonedAttempt(app());
  scene->gameUI().Exit();
}

}  // namespace sweetfall
