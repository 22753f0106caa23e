/*
 * Registers the end-of-level panel classes with the window manager, which must happen before one
 * of them is opened. The reward display names its layer; the others take the default of Register.
 */
#include "game/play/panels/level_panels.h"

#include "game/play/panels/exit_panel.h"
#include "game/play/panels/lose_buy_step_panel.h"
#include "game/play/panels/lose_panel.h"
#include "game/play/panels/reward_manager.h"
#include "game/play/panels/unlock_panel.h"
#include "game/play/panels/win_panel.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {

void RegisterLevelPanels(MyUiManager& ui) {
  ui.Register<qmbWinPanel>();
  ui.Register<UnlockPanel>();
  ui.Register<LoseBuyStepPanel>();
  ui.Register<LosePanel>();
  ui.Register<ExitPanel>();
  ui.Register<RewardManager>(MyUILayer::_Multiple);
}

}  // namespace sweetfall
