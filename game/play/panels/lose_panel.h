#pragma once
// The lose panel, opened when a level is lost: exit to the map (the attempt is reported to the
// bridge) or try again from the level-start panel. Both end the crown streak (GameUI::Exit,
// GameUI::ReStart).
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

class LosePanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "LosePanel";

  explicit LosePanel(App& app);

  void Show(const UiArgs& args) override;

  void ClickExit();
  void ClickReStart();

 protected:
  void Build() override;

 private:
  // True for the first choice of a showing; a second tap while the panel closes does nothing.
  bool Choose();

  bool chosen_ = false;
};

}  // namespace sweetfall
