#pragma once
// Rewards: what a purchase, an advert, a box, a sign-in day or a panel gives the player, as a list
// of (reward type, count) pairs, and what granting one pair does to the profile.

#include <cstdint>
#include <vector>

#include "game/profile/props_types.h"
#include "game/profile/user_data.h"

namespace sweetfall {

// Stored and passed as its integer value; the shop table's columns Reward00 to Reward09 follow
// this order.
enum class RewardType : std::int32_t {
  Reward00 = 0,  // coins
  Reward01 = 1,  // in-level booster PropsSkill_0 (hammer)
  Reward02 = 2,  // in-level booster PropsSkill_1 (brush)
  Reward03 = 3,  // in-level booster PropsSkill_2 (glove)
  Reward04 = 4,  // pre-level booster PlayPropsSkill_0
  Reward05 = 5,  // pre-level booster PlayPropsSkill_1
  Reward06 = 6,  // pre-level booster PlayPropsSkill_2
  Reward07 = 7,  // lives
  Reward08 = 8,  // half-hours of infinite lives
  Reward09 = 9,  // hours of infinite lives
};
inline constexpr int kRewardTypeCount = 10;

// Booster kinds and the reward types that give them.
constexpr RewardType PropsToRewardType(PropsSkillType t) {
  return static_cast<RewardType>(static_cast<int>(t) + 1);
}
constexpr RewardType PropsToRewardType_2(PlayPropsSkillType t) {
  return static_cast<RewardType>(static_cast<int>(t) + 4);
}
// For reward types Reward01 to Reward03.
constexpr PropsSkillType RewardTypeToProps(RewardType r) {
  return static_cast<PropsSkillType>(static_cast<int>(r) - 1);
}
// For reward types Reward04 to Reward06.
constexpr PlayPropsSkillType RewardTypeToPlayProps(RewardType r) {
  return static_cast<PlayPropsSkillType>(static_cast<int>(r) - 4);
}

// Seconds of infinite lives one count of Reward08 and of Reward09 gives.
inline constexpr int kReward08Seconds = 1800;
inline constexpr int kReward09Seconds = 3600;

// A reward list: the parallel lists ltype (reward types, as integers; a type read from data may
// lie outside 0 to 9) and lnum (counts), in the order the pairs were first added. A type occurs
// at most once.
class RewardControl {
 public:
  // Appends (type, num); when type is already listed, adds num to its count instead (the sum
  // stays within the 32-bit range).
  void Add(std::int32_t type, std::int32_t num);
  void Add(RewardType type, std::int32_t num) { Add(static_cast<std::int32_t>(type), num); }
  // Removes the pair of `type`, if any.
  void Remove(RewardType type);

  std::vector<std::int32_t> ltype;
  std::vector<std::int32_t> lnum;
};

// Grants `count` of reward `type` to the profile: coins to DB_Coin (the balance stays within the
// 32-bit range), boosters through DB_PropsSkill / DB_PlayPropsSkill, lives through AddLoveCount,
// infinite lives through AddLoveInfinite. A type outside 0 to 9 grants nothing.
void GrantReward(UserData& user, std::int32_t type, std::int32_t count);

}  // namespace sweetfall
