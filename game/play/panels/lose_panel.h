#pragma once
// The lose panel, opened when a level is lost: exit to the map (the attempt is reported to the
// bridge) or try again from the level-start panel. Both end the crown streak (GameUI::Exit,
// GameUI::ReStart).

#include <string_view>

#include "game/play/panels/leave_or_retry_panel.h"

namespace sweetfall {

class LosePanel final : public LeaveOrRetryPanel {
 public:
  static constexpr std::string_view kName = "LosePanel";

  explicit LosePanel(App& app);

  // Closes the panel, reports the attempt, then leaves the level for the map (GameUI::Exit).
  void ClickExit();

 protected:
  void Leave() override { ClickExit(); }
};

}  // namespace sweetfall
