#include "game/play/panels/exit_panel.h"

#include "game/app.h"
#include "game/play/game_scene.h"
#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"

namespace sweetfall {

ExitPanel::ExitPanel(App& app)
    : LeaveOrRetryPanel(app, {"Quit level?", "Your progress in this\nlevel will be lost.", 34,
                              "Quit"}) {}

void ExitPanel::Exit() {
  if (!Choose()) return;
  app().audio().Bt();
  if (GameScene* scene = app().gameScene()) {
    scene->gameUI().Exit();
    ReportAbandonedAttempt(app());
  }
  Close();
}

}  // namespace sweetfall
