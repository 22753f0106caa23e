#pragma once
// The panels of the two hot-sale offers ("HotSale1", "HotSale2" of the shop table): what the pack
// holds, its price as the store reports it, the time left of the offer ("h:mm:ss", updated once
// per second, empty once it has run out), a buy button that starts the purchase (granted by the
// store manager once it goes through) and a close button.
//
// Closed in the game scene, the panel sends the player on: with the store's `inmap` setting and
// DB_SelectLevel above 2, to the map after the interstitial advert "Lose"; otherwise to the
// level-start panel. Closed on the map it only closes.
//
// Nodes under the body: "Title", "TimeText", "Rewards" (reward_icons.h), "BuyBt" (its price in
// "Text"), "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor); its time task runs on the run scheduler
// while it is shown. Main thread only.

#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BuyHotSalePanel : public MyUIBase {
 public:
  BuyHotSalePanel(App& app, std::string_view payKey);
  ~BuyHotSalePanel() override;

  // Throws sf::DataError when the shop table lacks the pack.
  void Show(const UiArgs& args) override;
  void Hide() override;
  void LastClose() override;

  // The buy button: the click sound and the purchase of the pack.
  void ClickBuy();

  [[nodiscard]] std::string_view payKey() const { return payKey_; }
  sf::NodeRef priceText, timeText;

 protected:
  void Build() override;

 private:
  sf::Task TimeIE();
  void RefreshTime();

  std::string_view payKey_;
  sf::NodeRef rewards_;
  sf::TaskHandle timeTask_;
};

class BuyHotSale1Panel final : public BuyHotSalePanel {
 public:
  static constexpr std::string_view kName = "BuyHotSale1Panel";
  explicit BuyHotSale1Panel(App& app) : BuyHotSalePanel(app, "HotSale1") {}
};

class BuyHotSale2Panel final : public BuyHotSalePanel {
 public:
  static constexpr std::string_view kName = "BuyHotSale2Panel";
  explicit BuyHotSale2Panel(App& app) : BuyHotSalePanel(app, "HotSale2") {}
};

}  // namespace sweetfall
