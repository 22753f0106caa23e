#pragma once
// The notice the map's cat button opens before the cat is there: it says from which level the
// cat comes; "OK" and the close button close it.
//
// Nodes under the body: "Title", "Text", "OkBt", "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

class CatWarnPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "CatWarnPanel";

  explicit CatWarnPanel(App& app);

  void ClickBack();

 protected:
  void Build() override;
};

}  // namespace sweetfall
