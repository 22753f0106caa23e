#pragma once
// The quit question on the map (the back key opens and closes it there): "Quit" asks the
// application to end, "Stay" closes the panel.
//
// Nodes under the body: "QuitBt", "StayBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

class ExitGamePanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "ExitGamePanel";

  explicit ExitGamePanel(App& app);

  void ClickQuit();

 protected:
  void Build() override;
};

}  // namespace sweetfall
