/*
 * Shows the player's lives with a live countdown and offers two ways to get more, coins or a
 * rewarded advert. While the panel is open a task calls Refresh once per second, and Refresh reads
 * everything from the user data, so lives gained elsewhere appear without any message to the
 * panel. The coin button settles its purchase here and closes the panel; the advert button only
 * asks the pay service for the video.
 */
#include "game/meta/buy_love_panel.h"

#include <string>

#include "engine/core/scheduler.h"
#include "game/meta/buy_gold_panel.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/profile/top_bar_model.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 255.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 240.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kLifeAt{0.0f, 115.0f};
constexpr sf::Vec2 kStatusAt{0.0f, 20.0f};
constexpr sf::Vec2 kTimeAt{0.0f, -30.0f};
// The two buttons side by side, a little smaller than a wide button, inside the frame's sides
// and clear of its lower rim.
constexpr sf::Vec2 kWatchAt{130.0f, -150.0f};
constexpr sf::Vec2 kBuyAt{-130.0f, -150.0f};
constexpr sf::Vec2 kWatchSize{256.0f, 112.0f};
constexpr float kButtonScale = 0.9f;
constexpr float kCoinIconWidth = 52.0f;

}  // namespace

BuyLovePanelUI::BuyLovePanelUI(App& app) : MyUIBase(app) {}

// RefreshIE works through this panel's members, so it is stopped before they are destroyed.
BuyLovePanelUI::~BuyLovePanelUI() { refreshTask_.Stop(); }

void BuyLovePanelUI::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Lives", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  AddPicture(body, "Life", "icon_life", kLifeAt);
  statusText = AddLabel(body, "StatusText", {}, kStatusAt, 40, kBodyTextColour).Ref();
  timeText = AddLabel(body, "TimeText", {}, kTimeAt, 34, kBodyTextColour).Ref();
  sf::Node& watch = AddButton(
      body, "WatchBt", "button_wide_green", kWatchAt, kWatchSize, [this] { ClickBuyLive3(); },
      "Watch", 40);
  // Scaling the whole button node shrinks its picture, text and icon together: 256 x 112 at 0.9 is
  // drawn at about 230 x 101.
  watch.SetScale({kButtonScale, kButtonScale, 1.0f});
  AddButtonIcon(watch, "Advert", "icon_advert", kAdvertIconWidth);
  sf::Node& buy = AddButton(
      body, "BuyBt", "button_wide_orange", kBuyAt, kWatchSize, [this] { ClickBuyLive1(); },
      std::to_string(kLifePrice), 40);
  buy.SetScale({kButtonScale, kButtonScale, 1.0f});
  AddButtonIcon(buy, "Coin", "coin", kCoinIconWidth);
}

void BuyLovePanelUI::Show(const UiArgs& args) {
  if (!isOpenIng) {
    // An earlier task is stopped before the new one takes its handle, so two loops never refresh
    // the same labels.
    refreshTask_.Stop();
    refreshTask_ = manager().scheduler().Start(RefreshIE().Named("BuyLovePanelUI::RefreshIE"));
  }
  MyUIBase::Show(args);
}

void BuyLovePanelUI::Hide() {
  refreshTask_.Stop();
  MyUIBase::Hide();
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->ShopClosed();
}

sf::Task BuyLovePanelUI::RefreshIE() {
  sf::Scheduler& scheduler = manager().scheduler();
  // Runs until refreshTask_ is stopped; the first pass writes both labels before any waiting.
  while (true) {
    Refresh();
    co_await scheduler.Seconds(1.0);
  }
}

// Unlimited lives take priority: while any of that time is left, the ordinary count and countdown
// are not shown.
void BuyLovePanelUI::Refresh() {
  UserData& user = app().user();
  if (const int infiniteLeft = user.GetLoveInfinite(); infiniteLeft > 0) {
    SetLabelText(statusText, "Unlimited lives");
    SetLabelText(timeText, LoveInfiniteTimeText(infiniteLeft));
    return;
  }
  const int nextLife = user.CalcTime();
  const int lives = user.GetUserLoveCount();
  SetLabelText(statusText, lives > 0 ? "Lives: " + std::to_string(lives) : "No lives left");
  // Zero or less from CalcTime means no life is being waited for, which is shown as "Full".
  SetLabelText(timeText, nextLife > 0 ? "Next life in " + LoveTimeText(nextLife) : "Full");
}

// The checks run in a fixed order: room for a life first, then the price. A player with full lives
// is therefore never sent to the coin packs, however few coins they have.
void BuyLovePanelUI::ClickBuyLive1() {
  app().audio().Bt();
  UserData& user = app().user();
  // A full set of lives has no room for one more: nothing is charged.
  if (user.GetUserLoveCount() >= UserData::iLoveMaxAll) return;
  const int coins = user.DB_Coin();
  // Exactly 200 coins are enough and leave 0; with 199 the coin packs open and this panel stays
  // open beneath, unchanged.
  if (coins < kLifePrice) {
    manager().OpenUI<BuyGoldPanel>();
    return;
  }
  user.DB_Coin(coins - kLifePrice);
  user.AddLoveCount(1);
  // The bar is told after the new balance is stored. It may not exist, and the purchase does not
  // depend on it.
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->RefreshAnim(kCountUpSeconds);
  Close();
}

void BuyLovePanelUI::ClickBuyLive3() {
  // The panel stays open here, and the next Refresh picks up whatever lives the advert brought.
  app().audio().Bt();
  app().pay().ShowVideoAd(kPlacementFreeLive);
}

}  // namespace sweetfall
