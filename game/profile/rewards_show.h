#pragma once
// How a granted reward list is shown: coins fly from the reward panel to the top bar's coin
// counter, every other reward appears in a row of icon slots over a dimmed screen. The profile
// has already been changed when a show starts; a show only displays what is stored.
//
// A show is planned here as plain data, with every time an offset from the start of the show, and
// played by whatever draws the run's interface (RewardPresenter): the random scatter of the coin
// icons is drawn while planning, so a run draws the same numbers with or without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "game/profile/rewards.h"

namespace sweetfall {

// Icon slots of the reward display: one for every reward type but coins, so every pair of a list
// gets a slot.
inline constexpr int kRewardItemSlotCount = kRewardTypeCount - 1;

// Sounds and slot animations a show plays.
inline constexpr std::string_view kSoundItemReward = "ui_item_reward";  // a slot appears
inline constexpr std::string_view kSoundCoinOut = "ui_coin_out";        // a coin icon appears
inline constexpr std::string_view kSoundCoinReward = "ui_coin_reward";  // a coin icon arrives
inline constexpr std::string_view kRewardItemShow = "RewardItemShow";
inline constexpr std::string_view kRewardItemHide = "RewardItemHide";

// Durations of the moves of a show.
inline constexpr sf::Ticks kCoinScatterTicks = 300'000;    // icon out to its scatter point
inline constexpr sf::Ticks kCoinToTargetTicks = 600'000;   // icon from there to the coin counter
inline constexpr sf::Ticks kCoinCountUpTicks = 1'000'000;  // coin text counting up to the balance
inline constexpr sf::Ticks kMaskFadeInTicks = 500'000;
inline constexpr sf::Ticks kMaskFadeOutTicks = 300'000;

struct CoinIconFlight {
  sf::Ticks createAt;  // appears at the coin template's place (sound kSoundCoinOut)
  // Where it moves in kCoinScatterTicks: an offset from the template in interface units, a
  // random direction times a random distance from 0.1 to 200 (zero when the direction drawn was
  // zero).
  float scatterX;
  float scatterY;
  sf::Ticks sendAt;    // leaves for the top bar's coin target
  sf::Ticks arriveAt;  // sendAt + kCoinToTargetTicks: disappears (sound kSoundCoinReward)
};

struct CoinFlight {
  std::vector<CoinIconFlight> icons;  // none for fewer than 10 coins
  sf::Ticks countUpAt;                // the coin text counts up for kCoinCountUpTicks from here
};

struct RewardSlot {
  std::int32_t type;      // the reward type whose sprite the slot shows
  std::string countText;  // the count; empty for a count of 0 or less
  sf::Ticks showAt;       // plays kRewardItemShow and kSoundItemReward
};

struct RewardShowPlan {
  // Present when the list held coins.
  std::optional<CoinFlight> coins;
  // The other pairs in list order, slot i for pair i, every slot starting hidden
  // (kRewardItemHide). Types outside 0 to 9 grant nothing and get no slot.
  std::vector<RewardSlot> slots;
  // The dimming mask: shown when there are slots, fading in over kMaskFadeInTicks from the start
  // and out over kMaskFadeOutTicks from maskFadeOutAt, then hidden.
  bool mask = false;
  sf::Ticks maskFadeOutAt = 0;
};

// Coin icons that fly for `coins` coins: one per 10 coins (the rest dropped) below 510, else 10.
int CoinFlightIconCount(std::int32_t coins);

// Plans the show of `rewardControl` and removes its coin pair (the caller's list is changed), so
// that what remains is what the slots show.
RewardShowPlan PlanRewardShow(RewardControl& rewardControl, sf::Random& random);

// Plays shows and coin count-ups: the run's reward display and top bar. It also refreshes the
// booster counts on screen while a level is running.
class RewardPresenter {
 public:
  virtual void RewardShow(const RewardShowPlan& plan) = 0;
  // Counts the top bar's coin text from what it shows up to the balance over `duration`.
  virtual void RefreshAnim(sf::Ticks duration) = 0;

 protected:
  ~RewardPresenter() = default;
};

}  // namespace sweetfall
