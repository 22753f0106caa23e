#pragma once
// The shape shared by the lose panel and the quit-level panel: a title, a line of text, a
// "Retry" button that restarts the level from the level-start panel, and a button that leaves
// the level for the map. Each showing takes one choice: a second tap while the panel closes
// does nothing (it would count the attempt twice).
//
// Nodes under the body: "Title", "Text", "ReStartBt", "ExitBt".
//
// Lifetime: a panel of the window manager (layer _nor). It acts on the level through
// App::gameScene(); with no level running its buttons only close it. Main thread only.

#include <string>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

struct LeaveOrRetryTexts {
  std::string title;
  std::string text;
  int textSize = 40;
  std::string leave;  // the leaving button's text
};

class LeaveOrRetryPanel : public MyUIBase {
 public:
  void Show(const UiArgs& args) override;

  // Closes the panel, then restarts the level from the level-start panel (GameUI::ReStart).
  void ClickReStart();

 protected:
  LeaveOrRetryPanel(App& app, LeaveOrRetryTexts texts);

  void Build() override;
  // The leaving button's action.
  virtual void Leave() = 0;
  // True for the first choice of a showing.
  bool Choose();

 private:
  LeaveOrRetryTexts texts_;
  bool chosen_ = false;
};

}  // namespace sweetfall
