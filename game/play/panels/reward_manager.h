#pragma once
// The reward display: plays the show of a granted reward list (rewards_show.h) over whatever is
// on screen. Coins fly from the middle of the screen to the top bar's coin (TopUIPanel), which
// shows the balance before the grant until they have landed and then counts up to the balance;
// every other reward appears in a row of icon slots over a dimmed screen, one slot every 0.3 s.
// The profile already holds what is shown. The display takes touches only while the dimming
// mask is up. Before any top bar has been opened the coins fly to where its coin would be.
//
// RewardManager is the panel that draws a show; RewardShowPresenter is what the store manager
// plays shows through (PayManager::SetRewardPresenter): it opens the panel for each show, keeps
// track of the balance the bar holds while coins fly, and has the bar count up when a grant
// comes without a show.
//
// Nodes of the panel: "Bg" (the mask), under the body "Item_0".."Item_8" (each with "Image" and
// "CountText"), "Coins" (the flying icons) and the hidden "CoinTemplate".
//
// Lifetime: the panel is one of the window manager (layer _Multiple, above the other panels); it
// hides itself when a show is over, and a new show replaces one still playing. The presenter
// lives for the run and must outlive its use by the store manager; the App must outlive both.
// Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/profile/rewards_show.h"
#include "game/shell/my_ui_base.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

class RewardManager final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "RewardManager";
  // Seconds a slot takes to pop up (RewardItemShow).
  static constexpr double kItemShowSeconds = 0.3;

  explicit RewardManager(App& app);
  ~RewardManager() override;

  // Plays `plan` from now; the top bar shows `coinsBefore` until its coins have landed.
  void Play(const RewardShowPlan& plan, int coinsBefore);

  // The mask fades as the plan says, not as panels do.
  void BgAnim() override {}
  void Des() override;

  struct RewardItem {
    sf::NodeRef node;
    sf::NodeRef image;
    sf::NodeRef countText;
  };
  std::array<RewardItem, kRewardItemSlotCount> rewardItems;
  sf::NodeRef mask;
  sf::NodeRef coins, coinTemplate;

 protected:
  void Build() override;

 private:
  // Stops what plays and clears the icons; the show starts at the current time.
  void Restart();
  // Where the coins land: the top bar's coin.
  [[nodiscard]] sf::Vec3 CoinTarget() const;
  // Waits until `at` after the show's start (not at all when that has passed).
  sf::Task WaitUntil(sf::Ticks at);
  sf::Task FlyCoin(CoinIconFlight flight);
  sf::Task CountCoinsAt(sf::Ticks at, sf::Ticks duration);
  sf::Task ShowSlot(int index, RewardSlot slot);
  sf::Task FadeMask(sf::Ticks fadeOutAt);
  sf::Task HideAt(sf::Ticks at);
  void Start(sf::Task task);
  void StopTasks();

  MyResources resources_;
  std::vector<sf::TaskHandle> tasks_;
  sf::Ticks start_ = 0;
};

class RewardShowPresenter final : public RewardPresenter {
 public:
  explicit RewardShowPresenter(App& app);
  ~RewardShowPresenter();
  RewardShowPresenter(const RewardShowPresenter&) = delete;
  RewardShowPresenter& operator=(const RewardShowPresenter&) = delete;

  // Opens the reward display with `plan`, and shows the running level's booster counts again.
  void RewardShow(const RewardShowPlan& plan) override;
  void RefreshAnim(sf::Ticks duration) override;

 private:
  // The balance as it was at the end of the last frame: a grant and its show come in one call,
  // so this is the balance before the grant.
  sf::Task TrackBalance();

  App& app_;
  sf::TaskHandle tracking_;
  int coinsBefore_ = 0;
};

}  // namespace sweetfall
