// Rewards: reward lists and shop rows, what granting each reward type stores, and the plan of a
// reward show (coin icons, icon slots, the mask).

#include "game/profile/rewards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/data_error.h"
#include "game/profile/rewards_show.h"
#include "tests/game/profile/store_fixture.h"

namespace sweetfall {
namespace {

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// ltype and lnum are parallel lists: entry i of one belongs to entry i of the other, so lnum must
// be at least as long as ltype.
Pairs PairsOf(const RewardControl& list) {
  Pairs pairs;
  for (std::size_t i = 0; i < list.ltype.size(); ++i)
    pairs.emplace_back(list.ltype[i], list.lnum[i]);
  return pairs;
}

// Ticks are microseconds, so one millisecond is 1000 of them.
constexpr sf::Ticks Ms(std::int64_t milliseconds) { return milliseconds * 1000; }

TEST(RewardControlTest, AddingATypeAgainAddsToItsCountInPlace) {
  RewardControl list;
  list.Add(RewardType::Reward01, 3);
  list.Add(RewardType::Reward07, 1);
  list.Add(RewardType::Reward01, 2);
  // The second Reward01 is added to the first, 3 + 2 = 5, and keeps its place ahead of Reward07.
  EXPECT_EQ(PairsOf(list), (Pairs{{1, 5}, {7, 1}}));

  list.Add(RewardType::Reward07, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(list.lnum[1], std::numeric_limits<std::int32_t>::max()) << "saturates, never wraps";
}

TEST(RewardControlTest, BoosterKindsAndRewardTypesConvertBothWays) {
  for (const PropsSkillType t :
       {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2}) {
    // The two booster families take neighbouring ranges of reward types: PropsSkill 0 to 2 become
    // 1 to 3, and PlayPropsSkill 0 to 2 become 4 to 6.
    EXPECT_EQ(static_cast<int>(PropsToRewardType(t)), static_cast<int>(t) + 1);
    EXPECT_EQ(RewardTypeToProps(PropsToRewardType(t)), t);
  }
  for (const PlayPropsSkillType t :
       {PlayPropsSkillType::PlayPropsSkill_0, PlayPropsSkillType::PlayPropsSkill_1,
        PlayPropsSkillType::PlayPropsSkill_2}) {
    EXPECT_EQ(static_cast<int>(PropsToRewardType_2(t)), static_cast<int>(t) + 4);
    EXPECT_EQ(RewardTypeToPlayProps(PropsToRewardType_2(t)), t);
  }
}

class RewardsTest : public testing::StoreTest {
 protected:
  RewardsTest() { MakeStore(nullptr); }
};

// Counts of zero or less are left out, so "SomeBelowOne" with -5 coins and -1 of type 4 keeps only
// its three of type 2.
TEST_F(RewardsTest, AShopRowListsItsRewardsAboveZeroInTypeOrder) {
  EXPECT_EQ(PairsOf(pay_->GetRewardList("Coins500Lives2")), (Pairs{{0, 500}, {7, 2}}));
  EXPECT_EQ(
      PairsOf(pay_->GetRewardList("EveryKind")),
      (Pairs{{0, 600}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}));
  EXPECT_EQ(PairsOf(pay_->GetRewardList("SomeBelowOne")), (Pairs{{2, 3}}));
}

TEST_F(RewardsTest, AShopRowThatIsMissingOrNotANumberIsADataError) {
  EXPECT_THROW(pay_->GetRewardList("NoSuchRow"), sf::DataError);
  EXPECT_THROW(pay_->GetRewardList("NotANumber"), sf::DataError);
}

// Granted lives may go past the refill limit, 5 + 2 = 7. Reward08 counts half hours, 3 * 1800 =
// 5400 seconds, and Reward09 whole hours, 2 * 3600 = 7200.
TEST_F(RewardsTest, EachRewardTypeGrantsItsOwnKind) {
  struct Case {
    RewardType type;
    int count;
    int coins, hammer, glove, playProps1, lives, infiniteSeconds;
  };
  // A profile starts with 1000 coins; the first life refresh fills the lives to 5.
  const Case cases[] = {
      {RewardType::Reward00, 500, 1500, 0, 0, 0, 5, 0},
      {RewardType::Reward01, 3, 1000, 3, 0, 0, 5, 0},
      {RewardType::Reward03, 2, 1000, 0, 2, 0, 5, 0},
      {RewardType::Reward05, 4, 1000, 0, 0, 4, 5, 0},
      {RewardType::Reward07, 2, 1000, 0, 0, 0, 7, 0},
      {RewardType::Reward08, 3, 1000, 0, 0, 0, 5, 5400},
      {RewardType::Reward09, 2, 1000, 0, 0, 0, 5, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // All cases share one profile, so it is emptied first; otherwise the grants of earlier cases
    // would add up. The lives are then filled so that each case starts from 5.
    store_.DeleteAll();
    user_.AddLoveFull();
    GrantReward(user_, static_cast<std::int32_t>(c.type), c.count);
    EXPECT_EQ(user_.DB_Coin(), c.coins);
    EXPECT_EQ(user_.DB_PropsSkill(PropsSkillType::PropsSkill_0), c.hammer);
    EXPECT_EQ(user_.DB_PropsSkill(PropsSkillType::PropsSkill_2), c.glove);
    EXPECT_EQ(user_.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_1), c.playProps1);
    EXPECT_EQ(user_.QmbLoveCount(), c.lives);
    // The fixture's clock stands still, so the remaining time equals the time granted, to the
    // second.
    EXPECT_EQ(user_.GetLoveInfinite(), c.infiniteSeconds);
  }
}

TEST_F(RewardsTest, ATypeOutsideTheTableGrantsNothingAndCoinsNeverWrap) {
  // Valid types run from 0 to 9; -1 and 10 are the nearest values outside.
  for (const std::int32_t type : {-1, 10, 99}) GrantReward(user_, type, 5);
  EXPECT_EQ(user_.DB_Coin(), 1000);
  EXPECT_EQ(user_.GetAllPropsCount(), 0);

  // The profile already holds 1000 coins, so this sum would pass the 32-bit limit; it stops there
  // instead.
  GrantReward(user_, 0, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(user_.DB_Coin(), std::numeric_limits<std::int32_t>::max());
  GrantReward(user_, 9, std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(user_.GetLoveInfinite(), 0) << "hours far past the 32-bit range still mean infinite";
}

// The division drops the remainder: 59 coins give 5 icons and 509 give 50. From 510 on the number
// falls to a fixed 10.
TEST(CoinFlightTest, IconCountIsOnePerTenCoinsBelow510AndTenFromThere) {
  const std::pair<int, int> cases[] = {{-20, 0},  {0, 0},    {9, 0},    {10, 1},   {59, 5},
                                       {500, 50}, {509, 50}, {510, 10}, {600, 10}, {100000, 10}};
  for (const auto& [coins, icons] : cases) EXPECT_EQ(CoinFlightIconCount(coins), icons) << coins;
}

TEST(RewardShowTest, CoinsFlyAndTheOtherPairsFillOneSlotEach) {
  RewardControl list;
  list.Add(RewardType::Reward00, 500);
  list.Add(RewardType::Reward07, 2);
  list.Add(RewardType::Reward02, 0);
  sf::Random random(3);
  const RewardShowPlan plan = PlanRewardShow(list, random);

  // PlanRewardShow changes the list it is given. A caller that still needs the coin entry has to
  // grant or copy it beforehand.
  EXPECT_EQ(PairsOf(list), (Pairs{{7, 2}, {2, 0}})) << "the show takes the coins out of the list";
  ASSERT_TRUE(plan.coins.has_value());
  EXPECT_EQ(plan.coins->icons.size(), 50u);
  ASSERT_EQ(plan.slots.size(), 2u);
  EXPECT_EQ(plan.slots[0].type, 7);
  EXPECT_EQ(plan.slots[0].countText, "2");
  EXPECT_EQ(plan.slots[1].countText, "") << "a count of 0 shows no number";
  // Slots appear one after another, 300 ms apart, the first after 300 ms.
  EXPECT_EQ(plan.slots[0].showAt, Ms(300));
  EXPECT_EQ(plan.slots[1].showAt, Ms(600));
  EXPECT_TRUE(plan.mask);
  // The mask's time depends on the full number of slots, not on the two filled here.
  EXPECT_EQ(plan.maskFadeOutAt, Ms(350) * kRewardItemSlotCount);
}

TEST(RewardShowTest, CoinIconsComeOutInPairsAndGoInFives) {
  RewardControl list;
  list.Add(RewardType::Reward00, 70);  // 7 icons: 4 waves, 2 groups
  sf::Random random(11);
  const RewardShowPlan plan = PlanRewardShow(list, random);

  ASSERT_TRUE(plan.coins.has_value());
  const std::vector<CoinIconFlight>& icons = plan.coins->icons;
  ASSERT_EQ(icons.size(), 7u);
  const sf::Ticks created[] = {100, 100, 200, 200, 300, 300, 400};
  // The first wave comes at 100 ms, four waves add 100 ms each and a pause of 500 ms follows, so
  // the first group leaves at 1000 ms.
  const sf::Ticks firstSend = Ms(100 + 4 * 100 + 500);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(icons[i].createAt, Ms(created[i]));
    // Icons 0 to 4 leave at 1000 ms, icons 5 and 6 at 1100 ms.
    EXPECT_EQ(icons[i].sendAt, firstSend + (i < 5 ? 0 : Ms(100)));
    EXPECT_EQ(icons[i].arriveAt, icons[i].sendAt + kCoinToTargetTicks);
    const float distance = std::hypot(icons[i].scatterX, icons[i].scatterY);
    EXPECT_TRUE(distance == 0.0f || (distance >= 0.099f && distance <= 200.0f)) << distance;
  }
  // The two groups add 100 ms each, so the count starts at 1200 ms.
  EXPECT_EQ(plan.coins->countUpAt, firstSend + Ms(200));
  EXPECT_TRUE(plan.slots.empty());
  EXPECT_FALSE(plan.mask) << "no mask without slots";
}

TEST(RewardShowTest, NineCoinsFlyNoIconButStillCountUp) {
  RewardControl list;
  list.Add(RewardType::Reward00, 9);
  list.Add(42, 1);  // not a reward type: granted nothing, so shown nowhere
  sf::Random random(1);
  const RewardShowPlan plan = PlanRewardShow(list, random);
  ASSERT_TRUE(plan.coins.has_value());
  EXPECT_TRUE(plan.coins->icons.empty());
  // With no icons there are no waves or groups, which leaves 100 + 500 = 600 ms.
  EXPECT_EQ(plan.coins->countUpAt, Ms(600));
  EXPECT_TRUE(plan.slots.empty());
}

TEST_F(RewardsTest, GrantingWithAShowStoresFirstAndShowsWhatRemains) {
  RewardControl list = pay_->GetRewardList("Coins500Lives2");
  user_.AddLoveFull();
  // The grant has to come before the plan, since planning removes the coins: the profile gains 500
  // although the list ends with only the lives.
  pay_->Reward(list, true);

  EXPECT_EQ(user_.DB_Coin(), 1500);
  EXPECT_EQ(user_.QmbLoveCount(), 7);
  ASSERT_EQ(presenter_.shows.size(), 1u);
  EXPECT_EQ(presenter_.shows[0].coins->icons.size(), 50u);
  ASSERT_EQ(presenter_.shows[0].slots.size(), 1u);
  EXPECT_EQ(presenter_.shows[0].slots[0].type, 7);
  EXPECT_EQ(PairsOf(list), (Pairs{{7, 2}}));
  // The show carries its own time for counting the coins up, so no separate count is asked for.
  EXPECT_TRUE(presenter_.countUps.empty());
}

TEST_F(RewardsTest, GrantingWithoutAShowOnlyCountsTheCoinTextUp) {
  RewardControl list = pay_->GetRewardList("Coins500Lives2");
  pay_->Reward(list, false);
  EXPECT_EQ(user_.DB_Coin(), 1500);
  EXPECT_TRUE(presenter_.shows.empty());
  // Without a show nothing else would bring the coin text up to date, so the presenter is asked
  // for one count of the standard length.
  EXPECT_EQ(presenter_.countUps, (std::vector<sf::Ticks>{kCoinCountUpTicks}));
  EXPECT_EQ(PairsOf(list), (Pairs{{0, 500}, {7, 2}})) << "the list stays as it was";
}

TEST_F(RewardsTest, AShowDrawsTheSameRandomNumbersWithOrWithoutAPresenter) {
  pay_->SendReward_ShopKey("EveryKind", true);
  // The next number drawn tells how far the shared source has moved on. If planning were skipped
  // without a presenter, later draws from the same seed would differ.
  const std::uint64_t shown = random_.NextU64();

  // Seed 7 is the one the fixture starts with, so the second run begins from the same state as the
  // first.
  random_.Seed(7);
  pay_->SetRewardPresenter(nullptr);
  pay_->SendReward_ShopKey("EveryKind", true);
  EXPECT_EQ(random_.NextU64(), shown);
}

}  // namespace
}  // namespace sweetfall
