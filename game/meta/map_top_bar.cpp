/*
 * Draws the coin balance and the life state into labels under one bar node and opens the shop
 * panels from its two buttons. The constructor builds the nodes, and Start fills them and begins
 * the life task. Show is the one place that writes the labels, taking the text from the model's
 * view. While counting_ is set, the coin label follows countedCoins_ instead, until a finished
 * count-up clears the flag and reads the model again.
 */
#include "game/meta/map_top_bar.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/profile/user_data.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

constexpr std::string_view kFullText = "Full";
constexpr sf::Vec2 kPlusSize{64.0f, 64.0f};
constexpr float kPlusScale = 0.7f;

}  // namespace

MapTopBar::MapTopBar(UserData& user, MyUiManager& ui, sf::Scheduler& scheduler,
                     sf::TweenRunner& tweens, sf::ButtonSet& buttons, sf::Node& parent, sf::Vec2 at)
    : user_(user), ui_(ui), scheduler_(scheduler), tweens_(tweens), model_(user) {
  sf::Node& bar = AddPicture(parent, "TopBar", "top_bar", at);
  bar_ = bar.Ref();
  sf::Node& love = AddPicture(bar, "Love", "icon_life", {-290.0f, 0.0f}, 0.9f);
  loveText_ = AddLabel(love, "LoveText", {}, {0.0f, 2.0f}, 40).Ref();
  liveTime_ = AddLabel(bar, "LiveTime", {}, {-150.0f, 0.0f}, 36).Ref();
  coin_ = AddPicture(bar, "Coin", "coin", {140.0f, 0.0f}, 0.7f).Ref();
  coinText_ = AddLabel(bar, "CoinText", {}, {262.0f, 0.0f}, 40).Ref();  // clear of the buy button
  // Each button holds its own copy of the member pointer, so the click still works after the loop
  // variable is gone.
  for (auto [name, x, click] : {std::tuple{"AddLove", -240.0f, &MapTopBar::ClickAddLove},
                                std::tuple{"AddCoin", 95.0f, &MapTopBar::ClickAddCoin}}) {
    AddButton(buttons, bar, name, "hud_plus", {x, -24.0f}, kPlusSize, [this, click] {
      (this->*click)();
    }).SetScale({kPlusScale, kPlusScale, 1.0f});
  }
}

MapTopBar::~MapTopBar() {
  // The task and the count-up both use `this`, so they end before the members they touch.
  liveTask_.Stop();
  countUp_.Kill();
}

void MapTopBar::Start() {
  model_.InitUI();
  Show();
  // Ends the loop of an earlier Start, so a repeated call does not leave two running.
  liveTask_.Stop();
  liveTask_ = scheduler_.Start(LiveTask().Named("LiveTask"));
}

sf::Task MapTopBar::LiveTask() {
  while (true) {
    // Waits first, so the first regeneration comes a second after Start. The labels change at the
    // next Show.
    co_await scheduler_.Seconds(1.0);
    model_.RefreshLive();
  }
}

void MapTopBar::Refresh() {
  // The model rests during a count-up, but Show still runs.
  if (!counting_) model_.Refresh();
  Show();
}

void MapTopBar::Show() {
  const TopBarView& view = model_.view();
  SetLabelText(coinText_, counting_ ? std::to_string(countedCoins_) : view.coinText);
  if (view.loveInfiniteShown) {
    SetLabelText(loveText_, {});
    SetLabelText(liveTime_, view.liveInfiniteTime);
  } else {
    SetLabelText(loveText_, view.loveText);
    SetLabelText(liveTime_, view.fullShown ? std::string(kFullText) : view.liveTime);
  }
}

void MapTopBar::RefreshAnim(int from, double seconds, std::function<void()> done) {
  // An earlier count-up would keep writing countedCoins_ beside the new one.
  countUp_.Kill();
  counting_ = true;
  countedCoins_ = from;
  const auto counted = [this](float coins) {
    countedCoins_ = static_cast<int>(std::lround(coins));
    Show();
  };
  // The flag falls before Show, so the label returns to the balance; `done` runs last and finds
  // the bar settled.
  const auto finished = [this, done = std::move(done)] {
    counting_ = false;
    model_.Refresh();
    Show();
    if (done) done();
  };
  // The target is read once here. A balance that changes during the count appears when `finished`
  // refreshes the model.
  countUp_ =
      tweens_.Value(static_cast<float>(from), static_cast<float>(user_.DB_Coin()), seconds, counted)
          .SetEase(sf::Ease::Linear)
          .OnComplete(finished);
  Show();
}

void MapTopBar::ClickAddCoin() { ui_.OpenUI<BuyGoldPanel>(); }

void MapTopBar::ClickAddLove() { ui_.OpenUI<BuyLovePanelUI>(); }

void MapTopBar::HoldCoins(int coins) {
  // No tween runs after this, so the held number stays until a later RefreshAnim completes.
  countUp_.Kill();
  counting_ = true;
  countedCoins_ = coins;
  Show();
}

sf::Vec3 MapTopBar::GetCoinTargetPos() const { return coin_->worldPosition(); }

void MapTopBar::SetShown(bool shown) { bar_->SetActive(shown); }

std::string MapTopBar::coinText() const { return LabelText(coinText_); }
std::string MapTopBar::loveText() const { return LabelText(loveText_); }
std::string MapTopBar::timeText() const { return LabelText(liveTime_); }

}  // namespace sweetfall
