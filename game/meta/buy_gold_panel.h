#pragma once
// The coin-pack panel, opened when coins are short: the three coin packs of the shop table
// ("BigPack_1" .. "BigPack_3"), each with its coins and the price the store reports for its
// product (read each time the panel is shown, since prices arrive from the host later), a buy
// button that starts the purchase (granted by the store manager once it goes through; at once
// where there is no host side) and a close button.
//
// Nodes under the body: "Pack_0".."Pack_2", each with "CoinText" and "BuyBt" (its price in
// "Text"); "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <array>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BuyGoldPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "BuyGoldPanel";
  static constexpr std::array<std::string_view, 3> kPackKeys{"BigPack_1", "BigPack_2", "BigPack_3"};

  explicit BuyGoldPanel(App& app);

  // Brings the top bar up over the panel. Throws sf::DataError when the shop table lacks a pack
  // or its coins are not a number.
  void Show(const UiArgs& args) override;
  // Hands the top bar back (TopUIPanel::ShopClosed): hidden again in a level.
  void Hide() override;

  // The buy button of pack `index` (0 to 2): the click sound and the purchase.
  void Buy(int index);

 protected:
  void Build() override;

 private:
  std::array<sf::NodeRef, kPackKeys.size()> coinTexts_;
  std::array<sf::NodeRef, kPackKeys.size()> priceTexts_;
};

}  // namespace sweetfall
