/*
 * Sells one reward type at a time in three bundle sizes, reusing the same rows for whatever type
 * it is opened with. Build creates the rows once; Show picks the type from its arguments, looks up
 * its row in the price table and hands each item its count and price. A purchase inside an item
 * calls back into Close, and Hide then returns the top bar and updates a running level.
 */
#include "game/meta/buy_skill_panel.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/data_props_coin.h"
#include "game/play/boosters.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_manager.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 355.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 340.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr float kFirstOfferY = 170.0f;
constexpr float kOfferStep = 200.0f;
constexpr std::array<DataPropsCoinType, BuySkillPanel::kOffers> kPriceColumns{
    DataPropsCoinType::_1, DataPropsCoinType::_2, DataPropsCoinType::_3};
// Offer i holds kCountStep x (i + 1).
constexpr int kCountStep = 3;

// The row of the price table: the reward type's enumerator name, "Reward00" .. "Reward09".
std::string PriceRow(RewardType reward) {
  // Pads to two digits by hand: 7 gives "Reward07" and 10 would give "Reward10". The result must
  // match a row key of the table exactly.
  const int r = static_cast<int>(reward);
  return (r < 10 ? "Reward0" : "Reward") + std::to_string(r);
}

}  // namespace

// In-level and pre-level boosters are separate kinds with their own conversions, hence the two
// groups. The cases list the enumerators without a default, and a value outside them still reaches
// the last return.
std::string_view BuySkillPanel::Title(RewardType reward) {
  switch (reward) {
    case RewardType::Reward01:
    case RewardType::Reward02:
    case RewardType::Reward03:
      return BoosterName(RewardTypeToProps(reward));
    case RewardType::Reward04:
    case RewardType::Reward05:
    case RewardType::Reward06:
      return BoosterName(RewardTypeToPlayProps(reward));
    case RewardType::Reward07:
      return "Lives";
    case RewardType::Reward00:
    case RewardType::Reward08:
    case RewardType::Reward09:
      break;
  }
  return "Boosters";
}

BuySkillPanel::BuySkillPanel(App& app) : MyUIBase(app) {}

BuySkillPanel::~BuySkillPanel() = default;

void BuySkillPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  titleText_ = AddLabel(ribbon, "TitleText", {}, {0.0f, 6.0f}, 56).Ref();
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  sf::Node& offers = body.CreateChild("Offers");
  for (int i = 0; i < kOffers; ++i) {
    // Each item gets its own allocation because its button holds a pointer to it. The y positions
    // are 170, -30 and -230.
    items_[static_cast<std::size_t>(i)] = std::make_unique<BuyPropsSkillItem>(
        app(), manager().buttons(), offers, i,
        sf::Vec2{0.0f, kFirstOfferY - static_cast<float>(i) * kOfferStep}, [this] { Close(); });
  }
}

void BuySkillPanel::Show(const UiArgs& args) {
  if (!isOpenIng) {
    // Without a first argument the shop falls back to Reward01.
    reward_ = static_cast<RewardType>(IntArg(args, 0, static_cast<int>(RewardType::Reward01)));
    const DataPropsCoin& prices = app().tables().Instance<DataPropsCoin>();
    SetLabelText(titleText_, std::string(Title(reward_)));
    const std::string row = PriceRow(reward_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      // The count and the price column both follow from i: the first offer is 3 at column _1, the
      // last 9 at column _3.
      const int count = kCountStep * static_cast<int>(i + 1);
      items_[i]->Init(reward_, count, prices.GetKeyAndType_Int(row, kPriceColumns[i]));
    }
    // Raised only after all prices have been read, so a missing row throws before the bar or the
    // shop comes up.
    TopUIPanel::OpenIfNone(manager()).ShowTop_H();
  }
  MyUIBase::Show(args);
}

void BuySkillPanel::Hide() {
  // Remembered before the base class hides the panel, which may change the flag. Hiding a shop
  // that was not open then leaves the top bar and the level alone.
  const bool wasShown = isOpenIng;
  MyUIBase::Hide();
  if (!wasShown) return;
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->ShopClosed();
  // The boosters may have been bought in the middle of a level, so its buttons are refreshed here;
  // outside a level the scene pointer is null.
  if (GameScene* level = app().gameScene()) level->boosters().RefreshPropsSkill();
}

}  // namespace sweetfall
