/*
 * Fills a panel with one row per pack key and starts a purchase when a row's button is pressed.
 * Build creates the rows once and keeps references to their coin and price labels; Show writes
 * fresh values into those labels before the panel opens, so Build has to come first. Buy only
 * passes the pack's key to the pay service and grants nothing itself.
 */
#include "game/meta/buy_gold_panel.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/data_shop.h"
#include "game/meta/pack_price.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr float kFirstPackY = 170.0f;
constexpr float kPackStep = 200.0f;
constexpr sf::Vec2 kBuySize{256.0f, 112.0f};
constexpr float kBuyX = 140.0f;  // the button's right end inside the frame's side

}  // namespace

BuyGoldPanel::BuyGoldPanel(App& app) : MyUIBase(app) {}

void BuyGoldPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", {0.0f, 355.0f});
  AddLabel(ribbon, "TitleText", "Coins", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", {262.0f, 340.0f}, {110.0f, 110.0f},
            [this] { Close(); });
  for (std::size_t i = 0; i < kPackKeys.size(); ++i) {
    // Rows run downwards from the first: y is 170, -30 and -230 for i = 0, 1 and 2.
    const float y = kFirstPackY - static_cast<float>(i) * kPackStep;
    sf::Node& pack = body.CreateChild("Pack_" + std::to_string(i));
    pack.SetPosition({0.0f, y, 0.0f});
    AddPicture(pack, "Coin", "coin", {-195.0f, 0.0f});
    coinTexts_[i] = AddLabel(pack, "CoinText", {}, {-60.0f, 0.0f}, 48, kBodyTextColour).Ref();
    // Copied into the callback by value, because the click comes long after the loop variable is
    // gone.
    const int index = static_cast<int>(i);
    sf::Node& buy = AddButton(
        pack, "BuyBt", "button_wide_green", {kBuyX, 0.0f}, kBuySize, [this, index] { Buy(index); },
        std::string(kNoPriceText), 40);
    priceTexts_[i] = buy.FindChild("Text")->Ref();
  }
}

void BuyGoldPanel::Show(const UiArgs& args) {
  // Calling Show on a panel that is already open leaves the labels as they are, but the top bar is
  // still raised below.
  if (!isOpenIng) {
    const DataShop& shop = app().tables().Instance<DataShop>();
    for (std::size_t i = 0; i < kPackKeys.size(); ++i) {
      const std::int32_t coins = shop.GetKeyAndType_Int(kPackKeys[i], DataShopType::Reward00);
      SetLabelText(coinTexts_[i], std::to_string(coins));
      SetLabelText(priceTexts_[i], PackPriceText(app(), kPackKeys[i]));
    }
  }
  TopUIPanel::OpenIfNone(manager()).ShowTop_H();
  MyUIBase::Show(args);
}

void BuyGoldPanel::Hide() {
  MyUIBase::Hide();
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->ShopClosed();
}

void BuyGoldPanel::Buy(int index) {
  app().audio().Bt();
  // at() throws std::out_of_range for an index outside the pack list, and a negative index becomes
  // a huge one and throws too.
  app().pay().Pay(kPackKeys.at(static_cast<std::size_t>(index)));
}

}  // namespace sweetfall
