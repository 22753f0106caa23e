/*
 * Shows one sale pack, chosen by the key given at construction, with its rewards, price and a
 * running countdown. Build lays out empty labels, Show fills them and starts a task that rewrites
 * the time once per second, and both Hide and the destructor stop that task. The two sale panels
 * differ only in the key they pass, so a change here affects both.
 */
#include "game/meta/buy_hot_sale_panel.h"

#include <string>

#include "engine/core/scheduler.h"
#include "game/meta/hot_sale_time.h"
#include "game/meta/offer_panel_exit.h"
#include "game/meta/pack_price.h"
#include "game/meta/reward_icons.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 355.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 340.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kTimeAt{0.0f, 250.0f};
constexpr RewardIconsLayout kRewardsLayout{{0.0f, 110.0f}, 3, 150.0f, 0.8f};
constexpr sf::Vec2 kBuyAt{0.0f, -270.0f};
constexpr sf::Vec2 kBuySize{256.0f, 112.0f};

}  // namespace

// Only a view of the key is stored, so the characters must outlive the panel; the derived panels
// pass string literals, which do.
BuyHotSalePanel::BuyHotSalePanel(App& app, std::string_view payKey)
    : MyUIBase(app), payKey_(payKey) {}

// The task runs on a scheduler outside the panel and uses its members, so it must not outlast
// them.
BuyHotSalePanel::~BuyHotSalePanel() { timeTask_.Stop(); }

void BuyHotSalePanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Hot Sale", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  timeText = AddLabel(body, "TimeText", {}, kTimeAt, 44, kBodyTextColour).Ref();
  rewards_ = body.CreateChild("Rewards").Ref();
  sf::Node& buy = AddButton(
      body, "BuyBt", "button_wide_green", kBuyAt, kBuySize, [this] { ClickBuy(); },
      std::string(kNoPriceText), 40);
  priceText = buy.FindChild("Text")->Ref();
}

void BuyHotSalePanel::Show(const UiArgs& args) {
  if (!isOpenIng) {
    SetLabelText(priceText, PackPriceText(app(), payKey_));
    ShowRewardIcons(*rewards_, app().pay().GetRewardList(payKey_), kRewardsLayout);
    // Stopping the old task first keeps a single countdown writing to the label, even if an
    // earlier one is still held.
    timeTask_.Stop();
    timeTask_ = manager().scheduler().Start(TimeIE().Named("BuyHotSalePanel::TimeIE"));
  }
  MyUIBase::Show(args);
}

void BuyHotSalePanel::Hide() {
  timeTask_.Stop();
  MyUIBase::Hide();
}

// The loop has no exit of its own and ends only when timeTask_ is stopped. The label is written
// before the wait, so no second passes with stale text.
sf::Task BuyHotSalePanel::TimeIE() {
  sf::Scheduler& scheduler = manager().scheduler();
  while (true) {
    RefreshTime();
    co_await scheduler.Seconds(1.0);
  }
}

void BuyHotSalePanel::RefreshTime() {
  // The time left is asked for anew on each pass instead of being counted down here, so a late
  // tick cannot build up an error. With 3725 seconds left the label reads 1:02:05; at 0 or below
  // it is cleared.
  const std::int64_t left = HotSaleSecondsLeft(app().user());
  SetLabelText(timeText, left > 0 ? HotSaleTimeText(left) : std::string());
}

void BuyHotSalePanel::ClickBuy() {
  app().audio().Bt();
  app().pay().Pay(payKey_);
}

void BuyHotSalePanel::LastClose() { LeaveOfferPanel(app()); }

}  // namespace sweetfall
