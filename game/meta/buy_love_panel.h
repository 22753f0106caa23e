#pragma once
// The lives panel, opened when a level is started with no life left: the life count ("No lives
// left", "Lives: N" or "Unlimited lives"), the countdown to the next life (or "Full", or the
// unlimited time left), refreshed once per second while shown, a "Watch" button for the
// rewarded advert "FreeLive" (which fills the lives; the store manager grants it whether or not
// the panel is still open), a button buying one life for kLifePrice coins (the coin-pack panel
// when they are short; nothing while the lives are full) and a close button.
//
// Nodes under the body: "StatusText", "TimeText", "BuyBt", "WatchBt", "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor); its refresh task runs on the run
// scheduler while it is shown. Main thread only.

#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BuyLovePanelUI final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "BuyLovePanelUI";

  explicit BuyLovePanelUI(App& app);
  ~BuyLovePanelUI() override;

  void Show(const UiArgs& args) override;
  // Also hands the top bar back as a closing shop does (TopUIPanel::ShopClosed), so that a
  // coin-pack panel opened from this one leaves no bar behind in a level.
  void Hide() override;

  static constexpr int kLifePrice = 200;
  static constexpr double kCountUpSeconds = 1.0;

  // The buy button: the click sound; one life for kLifePrice coins, the top bar counting the
  // coins down, and the panel closes.
  void ClickBuyLive1();
  // The "Watch" button: the click sound and the rewarded advert "FreeLive".
  void ClickBuyLive3();
  // Writes the life count and the countdown.
  void Refresh();

  sf::NodeRef statusText;
  sf::NodeRef timeText;

 protected:
  void Build() override;

 private:
  sf::Task RefreshIE();

  sf::TaskHandle refreshTask_;
};

}  // namespace sweetfall
