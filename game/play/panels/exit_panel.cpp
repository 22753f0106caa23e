/*
 * Fills the shared leave-or-retry panel with the quit texts and carries out the quit on the
 * running level.
 */
#include "game/play/panels/exit_panel.h"

#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {

ExitPanel::ExitPanel(App& app)
    : LeaveOrRetryPanel(
          app, {"Quit level?", "Your progress in this\nlevel will be lost.", 34, "Quit"}) {}

void ExitPanel::Exit() {
  // Choose refuses a panel that is no longer open, so it has to come before Close.
  if (!Choose()) return;
  app().audio().Bt();
  if (GameScene* scene = app().gameScene()) {
    scene->gameUI().Exit();
    ReportAbandonedAttempt(app());
  }
  Close();
}

}  // namespace sweetfall
