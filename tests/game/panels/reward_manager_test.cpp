// The reward display: a granted list shown as coins flying to the top bar and icon slots over
// the dimmed screen, and the bar counting up to the balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/panels/reward_manager.h"
#include "game/profile/rewards.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"
#include "tests/game/panels/panel_play.h"

namespace sweetfall::testing {
namespace {

constexpr const char* kDisplay = "RewardManager";

// Installs a reward presenter on the app of a PanelPlay run. presenter_ is built from that app, so
// it has to stay declared after run_.
class RewardManagerTest : public ::testing::Test {
 protected:
  RewardManagerTest() : presenter_(run_.app()) {
    run_.app().pay().SetRewardPresenter(&presenter_);
    run_.Step();  // the presenter notes the balance at the end of each frame
  }
  // presenter_ is destroyed before run_, so the app must let go of the pointer first.
  ~RewardManagerTest() override { run_.app().pay().SetRewardPresenter(nullptr); }

  // Opens a bar when there is none, and BarCoins does so through it. A test that expects no bar
  // therefore has to ask TopUIPanel::instance instead.
  TopUIPanel& OpenBar() { return TopUIPanel::OpenIfNone(run_.app().ui()); }
  std::string BarCoins() { return LabelText(OpenBar().coinText); }

  PanelPlay run_;
  RewardShowPresenter presenter_;
};

TEST_F(RewardManagerTest, CoinsFlyToTheTopBarAndOtherRewardsPopUpInSlots) {
  OpenBar();
  const int before = run_.user().DB_Coin();
  RewardControl rewards;
  // Coins take no icon slot: Reward07 goes to Item_0 and Reward01 to Item_1, in the order added,
  // which leaves Item_2 hidden.
  rewards.Add(RewardType::Reward00, 500);
  rewards.Add(RewardType::Reward07, 2);
  rewards.Add(RewardType::Reward01, 3);
  run_.app().pay().Reward(rewards, true);
  // Empties the recorded sounds, so the counts further down cover just what plays from here until
  // the display closes.
  run_.play().app().TakeSounds();

  ASSERT_TRUE(run_.Shown(kDisplay));
  EXPECT_TRUE(run_.Visible(kDisplay, "Bg"));
  // The bar has to keep the old balance until coins land on it, even though the reward has already
  // been handed over.
  EXPECT_EQ(BarCoins(), std::to_string(before));
  EXPECT_TRUE(run_.Visible(kDisplay, "Rect/Item_1"));
  EXPECT_FALSE(run_.Visible(kDisplay, "Rect/Item_2"));
  EXPECT_EQ(run_.NodeOf(kDisplay, "Rect/Item_0").scale().x, 0.0f);  // not popped up yet

  run_.StepSeconds(0.6);  // both slots have popped up
  EXPECT_EQ(BarCoins(), std::to_string(before)) << "the coins have not landed yet";
  const sf::Node& coins = run_.NodeOf(kDisplay, "Rect/Coins");
  ASSERT_GT(coins.childCount(), 0u);
  EXPECT_GT(coins.child(0).sortingOrder(), TopUIPanel::kAboveOrder) << "drawn over the bar";
  const sf::Node& image = run_.NodeOf(kDisplay, "Rect/Item_0/Image");
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_EQ(image.sprite()->key, "reward_7");
  EXPECT_EQ(run_.Text(kDisplay, "Rect/Item_0/CountText"), "2");
  EXPECT_EQ(run_.Text(kDisplay, "Rect/Item_1/CountText"), "3");
  EXPECT_GT(run_.NodeOf(kDisplay, "Rect/Item_0").scale().x, 1.0f);

  ASSERT_TRUE(run_.StepUntil([&] { return !run_.Shown(kDisplay); }, 10.0));
  const std::vector<std::string> sounds = run_.play().app().TakeSounds();
  const auto heard = [&](const char* clip) {
    return std::count(sounds.begin(), sounds.end(), clip);
  };
  // The 500 coins are drawn as 50 flying ones, each heard once on leaving and once on landing; the
  // two slots give one sound apiece.
  EXPECT_EQ(heard("ui_coin_out"), 50);
  EXPECT_EQ(heard("ui_coin_reward"), 50);
  EXPECT_EQ(heard("ui_item_reward"), 2);
  // By the time the display closes the bar must have reached the full sum, and the flown coins and
  // the dimming must be gone.
  EXPECT_EQ(BarCoins(), std::to_string(before + 500));
  EXPECT_EQ(run_.NodeOf(kDisplay, "Rect/Coins").childCount(), 0u);
  EXPECT_FALSE(run_.NodeOf(kDisplay, "Bg").active());
}

TEST_F(RewardManagerTest, WithoutTheShowOnlyTheTopBarCountsUp) {
  OpenBar();
  const int before = run_.user().DB_Coin();
  RewardControl rewards;
  rewards.Add(RewardType::Reward00, 120);
  run_.app().pay().Reward(rewards, false);
  EXPECT_FALSE(run_.Shown(kDisplay));
  // Looks once in the middle of the count-up, where the bar shows neither the old nor the new sum,
  // and once at 0.5 + 0.55 = 1.05 s, when it has finished.
  run_.StepSeconds(0.5);
  const std::string halfway = BarCoins();
  EXPECT_NE(halfway, std::to_string(before));
  EXPECT_NE(halfway, std::to_string(before + 120));
  run_.StepSeconds(0.55);
  EXPECT_EQ(BarCoins(), std::to_string(before + 120));
}

TEST_F(RewardManagerTest, BeforeAnyTopBarTheCoinsFlyToItsPlaceAndNoneIsOpened) {
  RewardControl rewards;
  rewards.Add(RewardType::Reward00, 100);
  run_.app().pay().Reward(rewards, true);
  ASSERT_TRUE(run_.StepUntil([&] { return !run_.Shown(kDisplay); }, 10.0));
  // The flight needs a target even without a bar, and the display must not open one just to get
  // it.
  EXPECT_EQ(TopUIPanel::instance(run_.app().ui()), nullptr);
}

}  // namespace
}  // namespace sweetfall::testing
