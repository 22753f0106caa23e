// The coin-pack panel and the quit question.

#include <gtest/gtest.h>

#include "game/meta/buy_gold_panel.h"
#include "game/meta/exit_game_panel.h"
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
  EXPECT_EQ(PanelText(BuyGoldPanel::kName, "Rect/Pack_1/BuyBt/Text"), "Buy");

  TapPanel(BuyGoldPanel::kName, "Rect/Pack_0/BuyBt");  // no host side: it goes through at once
  EXPECT_EQ(user().DB_Coin(), 1000 + 1200);
  EXPECT_TRUE(user().DB_QmbPayIsSuccess());
}

TEST_F(ShopPanelsTest, TheQuitQuestionQuitsOrStays) {
  app().ui().OpenUI<ExitGamePanel>();
  TapPanel(ExitGamePanel::kName, "Rect/StayBt");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(ExitGamePanel::kName));
  EXPECT_FALSE(app().ui().quitRequested());

  app().ui().OpenUI<ExitGamePanel>();
  TapPanel(ExitGamePanel::kName, "Rect/QuitBt");
  EXPECT_TRUE(app().ui().quitRequested());
}

}  // namespace
}  // namespace sweetfall::testing
