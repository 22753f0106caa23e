#pragma once
// One offer of the booster shop: a count of one reward type (its icon and "+" and the count)
// for a price in coins, on a buy button. Buying with too few coins opens the coin-pack panel and
// changes nothing; otherwise the price is taken, the count granted (in-level boosters for
// Reward01..03, pre-level boosters for Reward04..06, lives for Reward07; any other type grants
// nothing), the top bar counts the coins down and `bought` runs.
//
// Nodes under the parent: "Offer_<index>" with "Icon", "CountText" and "BuyBt" (its price in
// "Text", a coin icon in "Coin").
//
// Lifetime: its panel's nodes and buttons must outlive it. Main thread only.

#include <functional>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/profile/rewards.h"

namespace sweetfall {

class App;

class BuyPropsSkillItem {
 public:
  BuyPropsSkillItem(App& app, sf::ButtonSet& buttons, sf::Node& parent, int index, sf::Vec2 at,
                    std::function<void()> bought);

  // Shows `count` of `reward` for `cost` coins.
  void Init(RewardType reward, int count, int cost);
  // The buy button: the click sound, then the purchase.
  void ClickBuy();

  [[nodiscard]] RewardType reward() const { return reward_; }
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] int cost() const { return cost_; }

 private:
  App& app_;
  std::function<void()> bought_;
  sf::NodeRef icon_, countText_, costText_;
  RewardType reward_ = RewardType::Reward01;
  int count_ = 0;
  int cost_ = 0;
};

}  // namespace sweetfall
