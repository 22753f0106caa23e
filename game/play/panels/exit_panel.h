#pragma once
// The quit-level panel, opened from the pause menu's back button: leave the level for the map
// (a loss: the crown streak ends and the attempt is reported to the bridge) or restart it from
// the level-start panel. The window manager's back key leaves this panel alone.
//
// Nodes under the body: "Title", "Text", "ReStartBt", "ExitBt".
//
// One choice per showing.
//
// Lifetime: a panel of the window manager (layer _nor). It acts on the level through
// App::gameScene(); with no level running its buttons only close it. Main thread only.

#include <string_view>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

class ExitPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "ExitPanel";

  explicit ExitPanel(App& app);

  void Show(const UiArgs& args) override;

  void Exit();
  void ClickReStart();

 protected:
  void Build() override;

 private:
  // True for the first choice of a showing; a second tap while the panel closes does nothing.
  bool Choose();

  bool chosen_ = false;
};

}  // namespace sweetfall
