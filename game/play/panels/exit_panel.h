#pragma once
// The quit-level panel, opened from the pause menu's back button: leave the level for the map
// (a loss: the crown streak ends and the attempt is reported to the bridge) or restart it from
// the level-start panel. The window manager's back key leaves this panel alone.

#include <string_view>

#include "game/play/panels/leave_or_retry_panel.h"

namespace sweetfall {

class ExitPanel final : public LeaveOrRetryPanel {
 public:
  static constexpr std::string_view kName = "ExitPanel";

  explicit ExitPanel(App& app);

  // Leaves the level (GameUI::Exit), reports the attempt, then closes the panel.
  void Exit();

 protected:
  void Leave() override { Exit(); }
};

}  // namespace sweetfall
