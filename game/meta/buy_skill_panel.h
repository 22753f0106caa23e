#pragma once
// The booster shop, opened with a reward type (Reward01..03 for the in-level boosters,
// Reward04..06 for the pre-level ones, Reward07 for lives): three offers of 3, 6 and 9 of that
// type (buy_props_skill_item.h) under a title naming what it sells, priced by the columns
// "_1".."_3" of the type's row in the booster-price table (DataPropsCoin), and a close button. The
// top bar comes up over the shop while it is shown; a purchase closes the shop. When the shop goes,
// the top bar goes back (hidden in the game scene) and a running level shows its new booster
// counts.
//
// Nodes under the body: "Title" (its "TitleText"), "Offers" ("Offer_0".."Offer_2"), "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/node_ref.h"

#include "game/meta/buy_props_skill_item.h"
#include "game/profile/rewards.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BuySkillPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "BuySkillPanel";
  static constexpr int kOffers = 3;

  explicit BuySkillPanel(App& app);
  ~BuySkillPanel() override;

  // args[0]: the reward type. Throws sf::DataError when the price table has no row for it or a
  // price is not a number.
  void Show(const UiArgs& args) override;
  void Hide() override;

  // The shop's title for `reward`: the booster's name, "Lives", or "Boosters" for another type.
  static std::string_view Title(RewardType reward);

  [[nodiscard]] RewardType rewardType() const { return reward_; }
  [[nodiscard]] BuyPropsSkillItem& item(int index) const {
    return *items_.at(static_cast<std::size_t>(index));
  }

 protected:
  void Build() override;

 private:
  std::array<std::unique_ptr<BuyPropsSkillItem>, kOffers> items_;
  sf::NodeRef titleText_;
  RewardType reward_ = RewardType::Reward01;
};

}  // namespace sweetfall
