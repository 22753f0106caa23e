#pragma once
// The free-reward panel: three slots, each a pack of the shop table ("FreeReward0" ..
// "FreeReward2") given for watching a rewarded advert. Only the slot at DB_QmbFreeRewardIndex can
// be taken; after a reward the index moves on (past the third back to the first) and the slots
// wait one minute, the time stored as DB_QmbFreeRewardTime in the date-time text form of
// sf::LocalDateTime ("yyyy-MM-dd HH:mm:ss").
//
// Showing the panel starts its countdown: with no stored time the slots are free (the "FreeMark"
// shows, each slot its "FreeText", only the slot at the index has its button); otherwise every
// slot shows the seconds left ("60s" .. "1s", refreshed every 0.1 s) and the panel takes no
// advert until they have run out. A stored time that cannot be read is logged as an error and
// leaves the panel free to click.
//
// Click(i): the click sound; when the panel can be clicked also "gummyflarebutton" and the
// rewarded advert "FreeReward" + i. Reward(key) (the advert watched while the panel is shown)
// grants the shop row named by the key, moves the index on, stores the next time and restarts
// the countdown.
//
// Nodes under the body: "Title", "FreeMark", "Slot_0".."Slot_2", each with "Rewards"
// (reward_icons.h), "FreeText", "TimeText" and "Bt"; "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor); its countdown runs on the run scheduler
// while it is shown, and it waits for its advert only then. Main thread only.

#include <array>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class FreeRewardPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "FreeRewardPanel";
  static constexpr int kSlots = 3;
  static constexpr int kCooldownSeconds = 60;
  static constexpr double kCountdownStepSeconds = 0.1;

  explicit FreeRewardPanel(App& app);
  ~FreeRewardPanel() override;

  void Show(const UiArgs& args) override;
  void Hide() override;

  // Slot `index`'s button.
  using MyUIBase::Click;
  void Click(int index);
  // Throws sf::DataError when the shop table has no row named `key`.
  void Reward(std::string_view key);

  [[nodiscard]] bool clickable() const { return clickable_; }

  struct Slot {
    sf::NodeRef button, freeText, timeText;
  };
  std::array<Slot, kSlots> slots;
  sf::NodeRef freeMark;

 protected:
  void Build() override;

 private:
  sf::Task CountdownIE();
  void StartCountdown();
  void ShowFree();
  void ShowCooldown(int seconds);

  bool clickable_ = false;
  sf::TaskHandle countdown_;
  AdvertReceivers::Registration advert_;
};

}  // namespace sweetfall
