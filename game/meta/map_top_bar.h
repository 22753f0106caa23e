#pragma once
// The map's top bar: the coin balance, and the life count with the countdown to the next life
// (or "Full"), or the infinite lives left, drawn from the profile's top bar model.
//
// Refreshing: Refresh() (once per frame) writes the model's view into the nodes and reads the
// coin balance, except while a count-up runs; once per second a task on the scene's scheduler
// runs the model's regeneration (RefreshLive), and every life operation of the profile does too
// through the model's hook.
//
// The "+" buttons: ClickAddCoin opens the coin-pack panel, ClickAddLove the lives panel.
//
// Lifetime: one per map scene, while it lives it is the profile's top bar (its model is the
// profile's refresh hook). The profile, the parent node, the scheduler and the tweens must
// outlive it or be destroyed with it. Main thread only.

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/tween_handle.h"
#include "game/profile/top_bar_model.h"

namespace sf {
class Scheduler;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class MyUiManager;
class UserData;

class MapTopBar {
 public:
  // Builds the bar ("TopBar": the "top_bar" picture with children "Love" (its count in
  // "LoveText"), "LiveTime", "Coin", "CoinText", and the buttons "AddLove" and "AddCoin") under
  // `parent` at `at`; the buttons are `buttons`' and open panels of `ui`.
  MapTopBar(UserData& user, MyUiManager& ui, sf::Scheduler& scheduler, sf::TweenRunner& tweens,
            sf::ButtonSet& buttons, sf::Node& parent, sf::Vec2 at);
  ~MapTopBar();
  MapTopBar(const MapTopBar&) = delete;
  MapTopBar& operator=(const MapTopBar&) = delete;

  // Sets the bar up from the profile and starts the per-second life task.
  void Start();
  void Refresh();
  // Counts the coin text from `from` up to the balance over `seconds`, then runs `done`.
  void RefreshAnim(int from, double seconds, std::function<void()> done);
  void ClickAddCoin();
  void ClickAddLove();
  // Shows `coins` instead of the balance until the next RefreshAnim (coins still flying in).
  void HoldCoins(int coins);
  // Where flying coins land, in world units.
  sf::Vec3 GetCoinTargetPos() const;
  // Hides the bar while a first-time highlight covers the map, and brings it back.
  void SetShown(bool shown);

  // What the bar shows.
  std::string coinText() const;
  std::string loveText() const;
  // The countdown, "Full", or the infinite lives left.
  std::string timeText() const;

 private:
  sf::Task LiveTask();
  void Show();

  UserData& user_;
  MyUiManager& ui_;
  sf::Scheduler& scheduler_;
  sf::TweenRunner& tweens_;
  TopBarModel model_;
  sf::NodeRef bar_, coin_, loveText_, liveTime_, coinText_;
  sf::TaskHandle liveTask_;
  sf::TweenHandle countUp_;
  bool counting_ = false;  // a count-up shows countedCoins_ instead of the balance
  int countedCoins_ = 0;
};

}  // namespace sweetfall
