/*
 * Builds one row of a shop and carries out its purchase. The constructor creates the nodes with
 * stand-by contents, and Init then sets the reward, count and price, and can be called again to
 * reuse the row for another type. ClickBuy works from the values of the last Init, so the label
 * and the charge agree.
 */
#include "game/meta/buy_props_skill_item.h"

#include <string>
#include <utility>

#include "game/meta/buy_gold_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kIconAt{-195.0f, 0.0f};
constexpr float kIconScale = 0.9f;
constexpr sf::Vec2 kCountAt{-60.0f, 0.0f};
constexpr sf::Vec2 kBuyAt{140.0f, 0.0f};  // the button's right end inside the frame's side
constexpr sf::Vec2 kBuySize{256.0f, 112.0f};
constexpr float kCoinIconWidth = 52.0f;
constexpr double kCountDownSeconds = 1.0;

// The shop sells boosters and lives; the infinite-lives types are never offered.
bool Sold(RewardType reward) {
  // A plain range test, which relies on the enumerators from Reward01 to Reward07 having
  // consecutive values. Reward00, the coins, falls below it and Reward08 above.
  const int r = static_cast<int>(reward);
  return r >= static_cast<int>(RewardType::Reward01) && r <= static_cast<int>(RewardType::Reward07);
}

}  // namespace

// The button callback captures this object, so it has to stay at the same address for as long as
// the button can be pressed; the shop holds each item through a unique_ptr.
BuyPropsSkillItem::BuyPropsSkillItem(App& app, sf::ButtonSet& buttons, sf::Node& parent, int index,
                                     sf::Vec2 at, std::function<void()> bought)
    : app_(app), bought_(std::move(bought)) {
  sf::Node& offer = parent.CreateChild("Offer_" + std::to_string(index));
  offer.SetPosition({at.x, at.y, 0.0f});
  icon_ = AddPicture(offer, "Icon", "reward_1", kIconAt, kIconScale).Ref();
  countText_ = AddLabel(offer, "CountText", {}, kCountAt, 52, MyUIBase::kBodyTextColour).Ref();
  sf::Node& buy = AddButton(
      buttons, offer, "BuyBt", "button_wide_orange", kBuyAt, kBuySize, [this] { ClickBuy(); }, "0",
      40);
  AddButtonIcon(buy, "Coin", "coin", kCoinIconWidth);
  costText_ = buy.FindChild("Text")->Ref();
}

void BuyPropsSkillItem::Init(RewardType reward, int count, int cost) {
  reward_ = reward;
  count_ = count;
  cost_ = cost;
  // The sprite is named after the enumerator's number without padding, so value 3 gives
  // "reward_3".
  icon_->SetSprite("reward_" + std::to_string(static_cast<int>(reward)));
  SetLabelText(countText_, "+" + std::to_string(count));
  SetLabelText(costText_, std::to_string(cost));
}

void BuyPropsSkillItem::ClickBuy() {
  app_.audio().Bt();
  UserData& user = app_.user();
  const int coins = user.DB_Coin();
  // A balance equal to the price is enough. The early return leaves coins and rewards untouched
  // and does not call bought_.
  if (coins < cost_) {
    app_.ui().OpenUI<BuyGoldPanel>();
    return;
  }
  user.DB_Coin(coins - cost_);
  if (Sold(reward_)) GrantReward(user, static_cast<std::int32_t>(reward_), count_);
  if (TopUIPanel* bar = TopUIPanel::instance(app_.ui())) bar->RefreshAnim(kCountDownSeconds);
  // Comes last because the owner may close its panel in this call, by which time the coins, the
  // reward and the bar are settled. It must hold a function, as calling an empty std::function
  // throws.
  bought_();
}

}  // namespace sweetfall
