/*
 * Plans a reward show as a timetable without drawing anything. PlanRewardShow first takes the coin
 * pair out of the list and lays out its icon flights, then gives the remaining valid types one
 * slot each. Random numbers are used only for the coin scatter, three draws per icon in a fixed
 * order.
 */
#include "game/profile/rewards_show.h"

#include <algorithm>
#include <cmath>

namespace sweetfall {
namespace {

constexpr int kCoinsPerIcon = 10;
constexpr int kMaxCoinIconsBelow = 510;  // from this many coins on, the most icons fly
constexpr int kMaxCoinIcons = 10;
constexpr int kCoinIconsPerWave = 2;      // icons created together
constexpr int kCoinIconsPerGroup = 5;     // icons sent to the counter together
constexpr sf::Ticks kCoinStep = 100'000;  // between waves, and between groups
constexpr sf::Ticks kCoinFirstWaveAt = 100'000;
constexpr sf::Ticks kCoinSendPause = 500'000;  // after the last wave, before the first group
constexpr sf::Ticks kSlotStep = 300'000;
constexpr sf::Ticks kMaskMinimumHold = 400'000;
constexpr sf::Ticks kMaskHoldPerSlot = 350'000;

// Division rounded up, so a partly filled last group counts: 7 icons in waves of 2 make 4 waves.
int WholeGroups(int count, int perGroup) { return (count + perGroup - 1) / perGroup; }

CoinIconFlight ScatteredIcon(int index, sf::Random& random) {
  // The order of the three draws must stay as it is, or the same random sequence yields a
  // different scatter.
  const float x = static_cast<float>(random.Range(-10, 10));
  const float y = static_cast<float>(random.Range(-10, 10));
  const float distance = random.Range(0.1f, 200.0f);
  const float length = std::hypot(x, y);
  // Scales the drawn direction to the drawn distance: (3, 4) with distance 100 has length 5 and
  // scale 20, giving (60, 80). A zero direction would otherwise divide by zero.
  const float scale = length > 0.0f ? distance / length : 0.0f;
  const sf::Ticks createAt = kCoinFirstWaveAt + kCoinStep * (index / kCoinIconsPerWave);
  return CoinIconFlight{createAt, x * scale, y * scale, 0, 0};
}

CoinFlight PlanCoinFlight(std::int32_t coins, sf::Random& random) {
  const int count = CoinFlightIconCount(coins);
  CoinFlight flight;
  for (int i = 0; i < count; ++i) flight.icons.push_back(ScatteredIcon(i, random));
  // For 70 coins, 7 icons make 4 waves, so the first group leaves at 100,000 + 400,000 + 500,000 =
  // 1,000,000 ticks. Icons 5 and 6 follow at 1,100,000, and the count-up starts at 1,200,000,
  // before the first arrival at 1,600,000.
  const sf::Ticks firstSend =
      kCoinFirstWaveAt + kCoinStep * WholeGroups(count, kCoinIconsPerWave) + kCoinSendPause;
  for (int i = 0; i < count; ++i) {
    CoinIconFlight& icon = flight.icons[static_cast<std::size_t>(i)];
    icon.sendAt = firstSend + kCoinStep * (i / kCoinIconsPerGroup);
    icon.arriveAt = icon.sendAt + kCoinToTargetTicks;
  }
  flight.countUpAt = firstSend + kCoinStep * WholeGroups(count, kCoinIconsPerGroup);
  return flight;
}

}  // namespace

int CoinFlightIconCount(std::int32_t coins) {
  if (coins >= kMaxCoinIconsBelow) return kMaxCoinIcons;
  // A negative amount yields zero icons, which leaves the flight's loops with nothing to do.
  return std::max(0, coins / kCoinsPerIcon);
}

RewardShowPlan PlanRewardShow(RewardControl& rewardControl, sf::Random& random) {
  RewardShowPlan plan;
  const auto coinType = static_cast<std::int32_t>(RewardType::Reward00);
  for (std::size_t i = 0; i < rewardControl.ltype.size(); ++i) {
    if (rewardControl.ltype[i] != coinType) continue;
    plan.coins = PlanCoinFlight(rewardControl.lnum[i], random);
    rewardControl.Remove(RewardType::Reward00);
    // Removal shifts both vectors, so the loop stops here; a type is listed at most once anyway.
    break;
  }

  for (std::size_t i = 0; i < rewardControl.ltype.size(); ++i) {
    const std::int32_t type = rewardControl.ltype[i];
    const std::int32_t count = rewardControl.lnum[i];
    if (type < 0 || type >= kRewardTypeCount) continue;
    // Numbered by slots already made, not by list index, so a skipped type leaves no gap in the
    // timing.
    const auto slot = static_cast<sf::Ticks>(plan.slots.size());
    plan.slots.push_back(RewardSlot{type, count > 0 ? std::to_string(count) : std::string(),
                                    kSlotStep * (slot + 1)});
  }
  if (!plan.slots.empty()) {
    plan.mask = true;
    // The hold covers all nine possible slots, 9 * 350,000 = 3,150,000 ticks, however few are
    // filled.
    plan.maskFadeOutAt = std::max(kMaskMinimumHold, kMaskHoldPerSlot * kRewardItemSlotCount);
  }
  return plan;
}

}  // namespace sweetfall
