// The coin-pack panel, the quit question, and buying a life from the map's top bar.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/meta/exit_game_panel.h"
#include "game/meta/map_scene.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

using ShopPanelsTest = MetaTest;

TEST_F(ShopPanelsTest, CoinPacksShowCoinsAndPricesAndABuyGrantsThePack) {
  // Without a host side the store's prices are the "price_" texts of the profile.
  run_.prefs().SetString("price_sweetfall.coins.small", "$0.99");
  app().ui().OpenUI<BuyGoldPanel>();
  EXPECT_EQ(PanelText(BuyGoldPanel::kName, "Rect/Pack_0/CoinText"), "1200");
  EXPECT_EQ(PanelText(BuyGoldPanel::kName, "Rect/Pack_2/CoinText"), "9000");
  EXPECT_EQ(PanelText(BuyGoldPanel::kName, "Rect/Pack_0/BuyBt/Text"), "$0.99");
  // Only the first pack was given a price text, so the second falls back to the plain label.
  EXPECT_EQ(PanelText(BuyGoldPanel::kName, "Rect/Pack_1/BuyBt/Text"), "Buy");

  TapPanel(BuyGoldPanel::kName, "Rect/Pack_0/BuyBt");  // no host side: it goes through at once
  // The 1000 coins the profile starts with plus the 1200 shown on the pack, granted by the tap
  // with no frame stepped.
  EXPECT_EQ(user().DB_Coin(), 1000 + 1200);
  EXPECT_TRUE(user().DB_QmbPayIsSuccess());
}

TEST_F(ShopPanelsTest, TheQuitQuestionQuitsOrStays) {
  app().ui().OpenUI<ExitGamePanel>();
  TapPanel(ExitGamePanel::kName, "Rect/StayBt");
  // Staying closes the panel with an animation, so it counts as gone only after these frames.
  StepRunFrames(30);
  EXPECT_FALSE(Shown(ExitGamePanel::kName));
  EXPECT_FALSE(app().ui().quitRequested());

  app().ui().OpenUI<ExitGamePanel>();
  TapPanel(ExitGamePanel::kName, "Rect/QuitBt");
  // The request is set by the tap itself; no frames are needed before the check.
  EXPECT_TRUE(app().ui().quitRequested());
}

}  // namespace
}  // namespace sweetfall::testing

namespace sweetfall::testing {
namespace {

// Starts the map in the constructor, so the top bar that the tests tap and read is already up when
// each one begins.
class LifePurchaseTest : public MetaTest {
 protected:
  LifePurchaseTest() {
    ShipLevels(12);
    map_.emplace(app());
    map_->Start();
  }
  std::optional<MapScene> map_;
};

TEST_F(LifePurchaseTest, TheTopBarsButtonsOpenTheShopsAndALifeCostsTwoHundredCoins) {
  TapPanel(TopUIPanel::kName, "Ui/AddCoin");
  EXPECT_TRUE(Shown(BuyGoldPanel::kName));
  app().ui().CloseUI(BuyGoldPanel::kName);
  // The coin packs must be fully closed here, or the last check for them in this test could pass
  // on the panel opened above.
  StepRunFrames(30);

  // Three lives leave room for one more; with five the purchase would be refused.
  SetLives(3);
  TapPanel(TopUIPanel::kName, "Ui/AddLove");
  ASSERT_TRUE(Shown(BuyLovePanelUI::kName));
  TapPanel(BuyLovePanelUI::kName, "Rect/BuyBt");
  // The profile is charged at once, 1000 - 200 = 800, while the bar catches up over the following
  // frames.
  EXPECT_EQ(user().DB_Coin(), 800);
  EXPECT_EQ(user().GetUserLoveCount(), 4);
  // After 30 frames the bar must be strictly between 800 and 1000, which shows it counts instead
  // of jumping; after 70 it has arrived.
  map_->frames().StepFrames(30);
  EXPECT_GT(std::stoi(BarCoins()), 800) << "the bar counts the coins down";
  EXPECT_LT(std::stoi(BarCoins()), 1000);
  map_->frames().StepFrames(40);
  EXPECT_EQ(BarCoins(), "800");
  EXPECT_FALSE(Shown(BuyLovePanelUI::kName));

  // 150 is below the price of 200, so the tap leads to the coin packs and neither coins nor lives
  // change.
  user().DB_Coin(150);
  app().ui().OpenUI<BuyLovePanelUI>();
  TapPanel(BuyLovePanelUI::kName, "Rect/BuyBt");
  EXPECT_TRUE(Shown(BuyGoldPanel::kName)) << "short of coins: the coin packs";
  EXPECT_EQ(user().DB_Coin(), 150);
  EXPECT_EQ(user().GetUserLoveCount(), 4);
}

// Five lives are the full count. The 1000 coins would cover the price, so it is the full count
// that stops the purchase, and the panel stays open.
TEST_F(LifePurchaseTest, FullLivesCostNothing) {
  SetLives(5);
  app().ui().OpenUI<BuyLovePanelUI>();
  TapPanel(BuyLovePanelUI::kName, "Rect/BuyBt");
  EXPECT_EQ(user().DB_Coin(), 1000);
  EXPECT_TRUE(Shown(BuyLovePanelUI::kName));
}

}  // namespace
}  // namespace sweetfall::testing
