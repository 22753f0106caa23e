#pragma once
// The rating prompt: a request to rate the game with one button. Showing it reports
// clog("HaoPingPane", "show"); the button asks the host for the first rating request, or for
// the second once the first was answered, remembers which in the profile, reports it and
// closes the panel.
//
// Nodes under the body: "RateBt", "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

class HaoPing1Pane final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "HaoPing1Pane";

  explicit HaoPing1Pane(App& app);

  void Show(const UiArgs& args) override;
  void ClickRate();

 protected:
  void Build() override;
};

}  // namespace sweetfall
