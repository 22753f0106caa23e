// The booster shop: three offers of a reward type priced by the booster-price table, buying with
// coins, the coin packs when coins are short, the title naming what is sold, and the purchases of
// the level's and the level-start panel's boosters going through it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/frame_loop.h"

#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/meta/buy_skill_panel.h"
#include "game/meta/play_panel.h"
#include "game/meta/shop_booster_flow.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/props_skill.h"
#include "game/scene/game_scene.h"
#include "game/shell/top_ui_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

using BoosterShopTest = MetaTest;

// The reward type travels as a plain int in OpenUI's argument list; rewardType(), read by later
// tests, shows what the panel made of it.
BuySkillPanel& OpenShop(App& app, RewardType reward) {
  return app.ui().OpenUI<BuySkillPanel>({static_cast<int>(reward)});
}

// Offer i sells 3 * (i + 1) pieces. The prices belong to the reward type: the first offer costs
// 360 for Reward02 here and 300 for Reward01 and Reward03 in the tests below.
TEST_F(BoosterShopTest, OffersThreeSixAndNineAtTheTablesPrices) {
  OpenShop(app(), RewardType::Reward02);
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_0/CountText"), "+3");
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_2/CountText"), "+9");
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_0/BuyBt/Text"), "360");
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_1/BuyBt/Text"), "660");
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_2/BuyBt/Text"), "930");
  const sf::Node* icon =
      app().ui().GetUI(BuySkillPanel::kName)->node().Find("Rect/Offers/Offer_1/Icon");
  // Both assertions end the test on a missing node or sprite; the key below is read through these
  // pointers.
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_EQ(icon->sprite()->key, "reward_2");
}

// The same panel is opened seven times for different rewards, so a title kept from the previous
// opening fails the next pass.
TEST_F(BoosterShopTest, IsTitledByWhatItSellsEachTimeItOpens) {
  struct Case {
    RewardType reward;
    const char* title;
  };
  const Case cases[] = {{RewardType::Reward01, "Hammer"},    {RewardType::Reward03, "Glove"},
                        {RewardType::Reward04, "Bomb"},      {RewardType::Reward06, "Colour Bomb"},
                        {RewardType::Reward07, "Lives"},     {RewardType::Reward02, "Brush"},
                        {RewardType::Reward05, "Line Candy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    OpenShop(app(), c.reward);
    EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Title/TitleText"), c.title);
    TapPanel(BuySkillPanel::kName, "Rect/CloseBt");
    // Closing is finished over frames. The loop goes on only once the panel is gone, so each title
    // comes from a new opening.
    StepRunFrames(30);
    ASSERT_FALSE(Shown(BuySkillPanel::kName));
  }
}

// Each case reads its goods from a different counter through `held`: Reward01 and Reward03 land in
// PropsSkill_0 and PropsSkill_2, Reward05 in PlayPropsSkill_1 and Reward07 in the lives. For
// Reward05, offer 2 costs 930 of the 1000 coins and adds 9 pieces.
TEST_F(BoosterShopTest, BuyingTakesThePriceGrantsTheCountAndClosesTheShop) {
  struct Case {
    RewardType reward;
    int offer;
    int price;
    std::function<int(UserData&)> held;
  };
  const Case cases[] = {
      {RewardType::Reward01, 0, 300,
       [](UserData& u) { return u.DB_PropsSkill(PropsSkillType::PropsSkill_0); }},
      {RewardType::Reward03, 1, 550,
       [](UserData& u) { return u.DB_PropsSkill(PropsSkillType::PropsSkill_2); }},
      {RewardType::Reward05, 2, 930,
       [](UserData& u) { return u.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_1); }},
      {RewardType::Reward07, 0, 450, [](UserData& u) { return u.GetUserLoveCount(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reward));
    SetLives(2);
    // The purse is filled again on every pass, because what one purchase leaves, such as 450 after
    // the gloves, could not pay for the next at 930.
    user().DB_Coin(1000);
    // This must be read after SetLives, since for Reward07 the count held is the number of lives:
    // 2 before the purchase and 5 after it.
    const int before = c.held(user());
    OpenShop(app(), c.reward);
    TapPanel(BuySkillPanel::kName, "Rect/Offers/Offer_" + std::to_string(c.offer) + "/BuyBt");
    EXPECT_EQ(user().DB_Coin(), 1000 - c.price);
    EXPECT_EQ(c.held(user()), before + 3 * (c.offer + 1));
    StepRunFrames(30);
    EXPECT_FALSE(Shown(BuySkillPanel::kName));
  }
}

// Both purses are one coin short of the price, 199 for 200 and 299 for 300, so a comparison that
// is off by one lets the purchase through and fails here.
TEST_F(BoosterShopTest, TooFewCoinsOpenTheCoinPacksAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> buy;
    int coins;
  };
  const Case cases[] = {
      {"a life for 200",
       [this] {
         app().ui().OpenUI<BuyLovePanelUI>();
         TapPanel(BuyLovePanelUI::kName, "Rect/BuyBt");
       },
       199},
      {"three hammers for 300",
       [this] {
         OpenShop(app(), RewardType::Reward01);
         TapPanel(BuySkillPanel::kName, "Rect/Offers/Offer_0/BuyBt");
       },
       299},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLives(3);
    user().DB_Coin(c.coins);
    c.buy();
    EXPECT_TRUE(Shown(BuyGoldPanel::kName));
    EXPECT_EQ(user().DB_Coin(), c.coins);
    EXPECT_EQ(user().GetUserLoveCount(), 3);
    EXPECT_EQ(user().DB_PropsSkill(PropsSkillType::PropsSkill_0), 0);
    // If the coin packs stayed open, the Shown check of the second case could pass on the panel
    // left by the first.
    app().ui().CloseUI(BuyGoldPanel::kName);
    app().ui().CloseUI(BuyLovePanelUI::kName);
    app().ui().CloseUI(BuySkillPanel::kName);
  }
}

// The button index and the reward number differ: Prop_2 sells Reward06, which is counted in
// PlayPropsSkill_2.
TEST_F(BoosterShopTest, ABoosterTheLevelStartPanelLacksIsBoughtInTheShopAndShowsItsCount) {
  ShipLevels(12);
  user().DB_PassLevel(12);
  user().DB_SelectLevel(12);
  user().DB_PlayPropsSkill_OpenState(true);
  app().ui().OpenUI<PlayPanel>();
  TapPanel(PlayPanel::kName, "Rect/Props/Prop_2");
  ASSERT_TRUE(Shown(BuySkillPanel::kName));
  EXPECT_EQ(app().ui().GetUI<BuySkillPanel>()->rewardType(), RewardType::Reward06);

  // No coins are set here, so the purchase is paid from the purse the fixture starts with.
  TapPanel(BuySkillPanel::kName, "Rect/Offers/Offer_0/BuyBt");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(BuySkillPanel::kName));
  EXPECT_EQ(user().DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2), 3);
  // The level-start panel stayed open below the shop, so its count has to be refreshed without a
  // new opening.
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Props/Prop_2/Count/Text"), "3");
}

TEST_F(BoosterShopTest, TheLevelsBoosterPurchasesOpenTheShopForTheirType) {
  ShopBoosterFlow flow(app());
  flow.ShowBuyPropsPanel(RewardType::Reward03);
  ASSERT_TRUE(Shown(BuySkillPanel::kName));
  EXPECT_EQ(app().ui().GetUI<BuySkillPanel>()->rewardType(), RewardType::Reward03);
  EXPECT_EQ(PanelText(BuySkillPanel::kName, "Rect/Offers/Offer_0/BuyBt/Text"), "300");
}

}  // namespace
}  // namespace sweetfall::testing

namespace sweetfall::testing {
namespace {

// A running level whose boosters buy through the shop.
class LevelBoosterShopTest : public MetaTest {
 protected:
  // The order matters: the profile and level are set before the scene is built, and the flow is
  // attached before the level starts.
  LevelBoosterShopTest() {
    user().DB_PassLevel(30);
    user().DB_SelectLevel(30);
    run_.UseLevel(30, LevelSource{});
    app().transition().currentSceneType = SceneType::norvikgamein;
    scene_.emplace(app(), 1);
    scene_->boosters().SetFlow(&flow_);
    scene_->gameManager().Start();
    scene_->frames().StepFrames(400);  // the opening is over and the board takes touches
  }
  // The boosters hold a bare pointer to flow_. It is cleared here while scene_ still exists,
  // because members are destroyed after this body has run.
  ~LevelBoosterShopTest() override { scene_->boosters().SetFlow(nullptr); }

  ShopBoosterFlow flow_{app()};
  // Being optional, the scene can be built in the constructor's body, after the level is chosen.
  // Declared after flow_, it is destroyed before it.
  std::optional<GameScene> scene_;
};

TEST_F(LevelBoosterShopTest, AHammerBoughtInTheShopShowsOnItsButtonAndTheTopBarHidesAgain) {
  PropsSkill& hammer = scene_->boosters().button(PropsSkillType::PropsSkill_0);
  ASSERT_EQ(hammer.count(), 0);
  // With none in stock, a click on the hammer goes to the shop instead of picking the hammer up.
  hammer.Click();
  ASSERT_TRUE(Shown(BuySkillPanel::kName));
  EXPECT_EQ(app().ui().GetUI<BuySkillPanel>()->rewardType(), RewardType::Reward01);
  EXPECT_EQ(TopUIPanel::instance(app().ui())->sortingOrder(), TopUIPanel::kAboveOrder)
      << "the top bar shows over the shop";

  TapPanel(BuySkillPanel::kName, "Rect/Offers/Offer_1/BuyBt");
  scene_->frames().StepFrames(30);
  EXPECT_FALSE(Shown(BuySkillPanel::kName));
  // Nothing in this fixture sets the coins, so 1000 is the starting purse; offer 1 takes 550 and
  // adds 3 * (1 + 1) = 6 hammers.
  EXPECT_EQ(user().DB_Coin(), 1000 - 550);
  EXPECT_EQ(hammer.count(), 6);
  EXPECT_FALSE(Shown(TopUIPanel::kName)) << "hidden again in the level";
}

}  // namespace
}  // namespace sweetfall::testing
