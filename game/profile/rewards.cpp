/*
 * Keeps reward lists as two parallel vectors and applies single pairs to the profile. Add and
 * Remove change both vectors together, so an index into one is valid in the other. Sums and
 * products are formed in 64 bits and clamped before they reach 32-bit storage.
 */
#include "game/profile/rewards.h"

#include <algorithm>
#include <limits>

namespace sweetfall {
namespace {

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void RewardControl::Add(std::int32_t type, std::int32_t num) {
  const auto listed = std::find(ltype.begin(), ltype.end(), type);
  if (listed == ltype.end()) {
    ltype.push_back(type);
    lnum.push_back(num);
    return;
  }
  std::int32_t& count = lnum[static_cast<std::size_t>(listed - ltype.begin())];
  count = ClampToInt32(std::int64_t{count} + num);
}

void RewardControl::Remove(RewardType type) {
  const auto listed = std::find(ltype.begin(), ltype.end(), static_cast<std::int32_t>(type));
  if (listed == ltype.end()) return;
  // The count goes first because erasing from ltype invalidates the iterator from which the index
  // is computed.
  lnum.erase(lnum.begin() + (listed - ltype.begin()));
  ltype.erase(listed);
}

void GrantReward(UserData& user, std::int32_t type, std::int32_t count) {
  // Types read from data can be out of range, so they are dropped before the cast to the
  // enumeration.
  if (type < 0 || type >= kRewardTypeCount) return;
  const auto reward = static_cast<RewardType>(type);
  switch (reward) {
    case RewardType::Reward00:
      user.DB_Coin(ClampToInt32(std::int64_t{user.DB_Coin()} + count));
      return;
    case RewardType::Reward01:
    case RewardType::Reward02:
    case RewardType::Reward03:
      user.DB_PropsSkill(RewardTypeToProps(reward), true, count);
      return;
    case RewardType::Reward04:
    case RewardType::Reward05:
    case RewardType::Reward06:
      user.DB_PlayPropsSkill(RewardTypeToPlayProps(reward), true, count);
      return;
    case RewardType::Reward07:
      user.AddLoveCount(count);
      return;
    case RewardType::Reward08:
      // A count of 2,000,000 would give 3,600,000,000 seconds, which is clamped to 2,147,483,647.
      user.AddLoveInfinite(ClampToInt32(std::int64_t{count} * kReward08Seconds));
      return;
    case RewardType::Reward09:
      user.AddLoveInfinite(ClampToInt32(std::int64_t{count} * kReward09Seconds));
      return;
  }
}

}  // namespace sweetfall
