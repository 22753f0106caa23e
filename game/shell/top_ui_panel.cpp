/*
 * Draws the coin and life display from the profile and keeps it current. Two tasks drive it: one
 * refreshes lives each second, the other compares the coin text with the balance each frame. Both
 * end in Write, which puts shownCoins_ and the model's view on the labels. While holding_ is set,
 * the coin text belongs to a count-up or to HoldCoins, and Refresh does nothing.
 */
#include "game/shell/top_ui_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

constexpr std::string_view kCoinPackPanel = "BuyGoldPanel";
constexpr std::string_view kLivesPanel = "BuyLovePanelUI";
constexpr std::string_view kFullText = "Full";
constexpr sf::Vec2 kPlusSize{64.0f, 64.0f};
constexpr float kPlusScale = 0.7f;
constexpr sf::Vec2 kLoveAt{-290.0f, 0.0f};
constexpr sf::Vec2 kTimeAt{-150.0f, 0.0f};
constexpr int kTimeFontSize = 36;

// Sets the order on the nodes that exist at the time of the call; children added later need
// another call.
void SetOrderOfTree(sf::Node& node, int order) {
  node.SetSortingOrder(order);
  for (const auto& child : node.children()) SetOrderOfTree(*child, order);
}

}  // namespace

TopUIPanel::TopUIPanel(App& app) : MyUIBase(app), model_(app.user()) {
  // A life operation sets the whole life display up again, as the per-second task does.
  app.user().SetRefreshLiveHook([this] { RefreshLive(); });
}

TopUIPanel::~TopUIPanel() {
  // Both tasks and the count-up work on this object, so they must end before it does.
  cor1.Stop();
  follow_.Stop();
  countUp_.Kill();
}

TopUIPanel* TopUIPanel::instance(MyUiManager& ui) { return ui.GetUI<TopUIPanel>(); }

TopUIPanel& TopUIPanel::OpenIfNone(MyUiManager& ui) {
  // An existing bar is returned as it is: if it was hidden, it stays hidden.
  if (TopUIPanel* bar = instance(ui)) return *bar;
  return ui.OpenUI<TopUIPanel>();
}

void TopUIPanel::Build() {
  sf::Node& bar = AddPicture(node(), "Ui", "top_bar", kBarAt);
  ui = bar.Ref();
  sf::Node& love = bar.CreateChild("LoveObj");
  LoveObj = love.Ref();
  sf::Node& heart = AddPicture(love, "Love", "icon_life", kLoveAt, 0.9f);
  LoveText = AddLabel(heart, "LoveText", {}, {0.0f, 2.0f}, 40).Ref();
  LiveTime = AddLabel(love, "LiveTime", {}, kTimeAt, kTimeFontSize).Ref();
  // Shares its place with LiveTime; Write activates one of the two.
  Full = AddLabel(love, "Full", std::string(kFullText), kTimeAt, kTimeFontSize).Ref();
  sf::Node& infinite = bar.CreateChild("LoveInfiniteObj");
  LoveInfiniteObj = infinite.Ref();
  AddPicture(infinite, "Love", "icon_life", kLoveAt, 0.9f);
  liveInfiniteTime = AddLabel(infinite, "liveInfiniteTime", {}, kTimeAt, kTimeFontSize).Ref();
  coinTarget = AddPicture(bar, "Coin", "coin", kCoinAt, 0.7f).Ref();
  coinText = AddLabel(bar, "CoinText", {}, {262.0f, 0.0f}, 40).Ref();  // clear of the buy button
  AddButton(bar, "AddLove", "hud_plus", {-240.0f, -24.0f}, kPlusSize, [this] {
    ClickAddLove();
  }).SetScale({kPlusScale, kPlusScale, 1.0f});
  AddButton(bar, "AddCoin", "hud_plus", {95.0f, -24.0f}, kPlusSize, [this] {
    ClickAddCoin();
  }).SetScale({kPlusScale, kPlusScale, 1.0f});
  // Must come last, so that the order reaches every node made above.
  SetSortingOrder(sortingOrder_);
}

void TopUIPanel::Show(const UiArgs& args) {
  // Set up only when going from hidden to shown; showing an open bar again leaves a running
  // count-up or held coins alone.
  if (!isOpenIng) {
    InitUI();
    sf::Scheduler& scheduler = manager().scheduler();
    // Hide leaves this task running, so a later Show must not start a second one. The balance task
    // was stopped by Hide and is started afresh.
    if (!cor1.IsRunning()) cor1 = scheduler.Start(LiveTask().Named("TopUIPanel::LiveTask"));
    follow_ = scheduler.Start(FollowBalance().Named("TopUIPanel::Follow"));
  }
  MyUIBase::Show(args);
}

void TopUIPanel::Hide() {
  follow_.Stop();
  MyUIBase::Hide();
}

// --- What the bar shows ---

void TopUIPanel::InitUI() {
  // Drops a count-up or held number left from before, so the text starts from the real balance.
  countUp_.Kill();
  holding_ = false;
  model_.InitUI();
  shownCoins_ = app().user().DB_Coin();
  Write();
}

void TopUIPanel::Refresh() {
  // Skips the life display too, which LiveTask still updates while coins are held.
  if (holding_) return;
  model_.Refresh();
  shownCoins_ = app().user().DB_Coin();
  Write();
}

void TopUIPanel::RefreshAnim(double duration) {
  countUp_.Kill();
  // Starts from the number on screen, so a count-up cut short by a new one carries on without a
  // jump.
  const std::int64_t from = shownCoins_;
  const std::int64_t to = app().user().DB_Coin();
  if (duration <= 0.0 || from == to) {
    // Must be cleared before Refresh, which would otherwise return at once and leave the held
    // number showing.
    holding_ = false;
    Refresh();
    return;
  }
  // Keeps FollowBalance from jumping to the final balance during the count.
  holding_ = true;
  // Counted in whole coins: a float would round large balances.
  const auto counted = [this, from, to](float done) {
    // From 100 to 150, half way gives 100 + 25 = 125. A lower balance makes the difference
    // negative and counts down.
    shownCoins_ = static_cast<int>(from + std::llround(static_cast<double>(to - from) * done));
    Write();
  };
  countUp_ = manager()
                 .tweens()
                 .Value(0.0f, 1.0f, duration, counted)
                 .SetEase(sf::Ease::Linear)
                 .OnComplete([this] {
                   // Refresh reads the balance again, so a change made during the count shows at
                   // its end.
                   holding_ = false;
                   Refresh();
                 });
}

void TopUIPanel::RefreshLive() {
  // The constructor installs the hook that calls this, so a life operation can arrive before Build
  // has made the nodes.
  if (!ui) return;  // not built yet
  // Restarting the task puts its next refresh a full second after this one.
  cor1.Stop();
  model_.RefreshLive();
  Write();
  cor1 = manager().scheduler().Start(LiveTask().Named("TopUIPanel::LiveTask"));
}

void TopUIPanel::HoldCoins(int coins) {
  // A count-up still running would overwrite the held number on its next step.
  countUp_.Kill();
  holding_ = true;
  shownCoins_ = coins;
  Write();
}

void TopUIPanel::Write() {
  SetLabelText(coinText, std::to_string(shownCoins_));
  const TopBarView& view = model_.view();
  LoveInfiniteObj->SetActive(view.loveInfiniteShown);
  LoveObj->SetActive(!view.loveInfiniteShown);
  if (view.loveInfiniteShown) {
    SetLabelText(liveInfiniteTime, view.liveInfiniteTime);
    // The remaining labels lie under LoveObj, which is inactive here.
    return;
  }
  SetLabelText(LoveText, view.loveText);
  Full->SetActive(view.fullShown);
  LiveTime->SetActive(!view.fullShown);
  SetLabelText(LiveTime, view.liveTime);
}

sf::Task TopUIPanel::LiveTask() {
  sf::Scheduler& scheduler = manager().scheduler();
  while (true) {
    // Waits first, because Show and RefreshLive have already written the current state.
    co_await scheduler.Seconds(1.0);
    model_.RefreshLive();
    Write();
  }
}

sf::Task TopUIPanel::FollowBalance() {
  sf::Scheduler& scheduler = manager().scheduler();
  while (true) {
    co_await scheduler.NextFrame();
    if (!holding_ && shownCoins_ != app().user().DB_Coin()) Refresh();
  }
}

// --- Showing and hiding ---

void TopUIPanel::ShowTop() {
  SetSortingOrder(kBelowOrder);
  if (!isOpenIng) Show({});
  // Show sets up only a hidden bar; this covers one that was already open.
  Refresh();
}

void TopUIPanel::ShowTop_H() {
  Refresh();
  SetSortingOrder(kAboveOrder);
  if (!isOpenIng) Show({});
}

void TopUIPanel::HideTop() {
  // Leaves the drawing order alone as well, so the bar stays above the open shop.
  if (AShopIsShown()) return;
  SetSortingOrder(kBelowOrder);
  Hide();
}

void TopUIPanel::ClearTop_defsortingOrder() { SetSortingOrder(kBelowOrder); }

void TopUIPanel::ShopClosed() {
  // Call once the closing shop no longer counts as shown, or the bar stays as it is. HideTop
  // checks for other shops itself; ClearTop_defsortingOrder does not, hence the test in the second
  // branch.
  if (app().gameScene() != nullptr) {
    HideTop();
  } else if (!AShopIsShown()) {
    ClearTop_defsortingOrder();
  }
}

bool TopUIPanel::AShopIsShown() const {
  return std::ranges::any_of(kShopPanels,
                             [this](std::string_view shop) { return manager().IsShown(shop); });
}

void TopUIPanel::SetSortingOrder(int order) {
  // Remembered so that Build can apply it to the new nodes.
  sortingOrder_ = order;
  SetOrderOfTree(node(), order);
}

// --- Buttons ---

void TopUIPanel::ClickAddCoin() { manager().OpenUI(kCoinPackPanel); }

void TopUIPanel::ClickAddLove() { manager().OpenUI(kLivesPanel); }

// Needs the nodes from Build.
sf::Vec3 TopUIPanel::GetCoinTargetPos() const { return coinTarget->worldPosition(); }

}  // namespace sweetfall
