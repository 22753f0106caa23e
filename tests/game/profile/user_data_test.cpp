/*
 * Checks how UserData keeps a player's levels, coins, stars and boosters in a prefs store, and
 * what it reports and logs on the way. Most tests act through the fixture's user_ and then look at
 * store_ for what was saved, at events_ for what was reported and at sink_ for what was logged.
 * The recorders gather across calls, so tests that make several calls clear them before each one
 * they examine.
 */
#include "game/profile/user_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/memory_prefs_store.h"
#include "tests/game/profile/profile_fixture.h"

namespace sweetfall {
namespace {

using UserDataTest = testing::ProfileTest;
using testing::Event;

// With no keys set, each getter has to answer from its own fallback: level 1 for both level
// values, 1000 coins, and zero for stars and boosters.
TEST_F(UserDataTest, NewProfileDefaults) {
  EXPECT_EQ(user_.DB_PassLevel(), 1);
  EXPECT_EQ(user_.DB_SelectLevel(), 1);
  EXPECT_EQ(user_.DB_Coin(), 1000);
  EXPECT_EQ(user_.DB_LevelStar(1), 0);
  EXPECT_EQ(user_.DB_LevelStar(200), 0);
  EXPECT_EQ(user_.DB_PropsSkill(PropsSkillType::PropsSkill_2), 0);
  EXPECT_EQ(user_.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0), 0);
  EXPECT_EQ(user_.GetAllPropsCount(), 0);
  EXPECT_FALSE(store_.HasKey("Coin")) << "reading a default must not write it";
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(sink_.entries().empty());
}

// Each write lands under the profile's key at once, in the store's own typed form.
TEST_F(UserDataTest, WritesGoStraightToTheirKeys) {
  struct Case {
    const char* what;
    std::function<void(UserData&)> write;
    const char* key;
    int stored;
  };
  const Case cases[] = {
      {"pass level", [](UserData& u) { u.DB_PassLevel(7); }, "PassLevel", 7},
      {"select level", [](UserData& u) { u.DB_SelectLevel(4); }, "SelectLevel", 4},
      {"coins", [](UserData& u) { u.DB_Coin(1250); }, "Coin", 1250},
      {"level star", [](UserData& u) { u.DB_LevelStar(12, true, 3); }, "LevelStar12", 3},
      {"hammer", [](UserData& u) { u.DB_PropsSkill(PropsSkillType::PropsSkill_0, true, 2); },
       "PropsSkill0", 2},
      {"glove", [](UserData& u) { u.DB_PropsSkill(PropsSkillType::PropsSkill_2, true, 1); },
       "PropsSkill2", 1},
      {"colour bomb",
       [](UserData& u) { u.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2, true, 3); },
       "PlayPropsSkill2", 3},
  };
  for (const Case& c : cases) {
    // A fresh store for each case, so a value left by an earlier row cannot make a later one pass.
    sf::MemoryPrefsStore store;
    UserData user(store, clock_, log_);
    c.write(user);
    // The fallback -99 is a value no case stores, so a write that went to another key fails here
    // instead of matching by chance.
    EXPECT_EQ(store.GetInt(c.key, -99), c.stored) << c.what;
  }
}

TEST_F(UserDataTest, ReadsSeeTheStoreAtOnceWithoutACache) {
  EXPECT_EQ(user_.DB_Coin(), 1000);
  // Changed behind user_'s back after it has already read 1000; a remembered balance would still
  // answer 1000 on the next read.
  store_.SetInt("Coin", 12);
  store_.SetInt("LevelStar3", 2);
  EXPECT_EQ(user_.DB_Coin(), 12);
  EXPECT_EQ(user_.DB_LevelStar(3), 2);

  // Two UserData objects over one store must agree: the 9 written through this one is read back
  // through user_.
  UserData other(store_, clock_, log_);
  other.DB_PassLevel(9);
  EXPECT_EQ(user_.DB_PassLevel(), 9);
}

// The order of calls matters: 3 is stored, 1 overwrites it, and the call with false then returns
// the stored 1 and ignores its own 3. Level 6 still reads 0 because each level has its own key.
TEST_F(UserDataTest, LevelStarStoresAsGivenOnlyWhenAskedTo) {
  EXPECT_EQ(user_.DB_LevelStar(5, true, 3), 3);
  EXPECT_EQ(user_.DB_LevelStar(5, true, 1), 1);  // no best-of comparison here
  EXPECT_EQ(user_.DB_LevelStar(5, false, 3), 1);
  EXPECT_EQ(user_.DB_LevelStar(6), 0);
}

TEST_F(UserDataTest, BoosterCountsAddAndNeverGoBelowZero) {
  struct Case {
    int stored;
    bool isAddSave;
    int value;
    int expected;
  };
  // With isAddSave set the value is a change, not a new total: 2 - 3 would be -1 and is held at 0,
  // while 2 + 3 gives 5. Without it the value is ignored, so a stored 4 stays 4 for both -3 and 9.
  // Adding 1 to the largest int must stay there rather than overflow.
  const Case cases[] = {
      {2, true, -3, 0}, {2, true, 3, 5},
      {0, true, -1, 0}, {4, false, -3, 4},
      {4, false, 9, 4}, {std::numeric_limits<int>::max(), true, 1, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    for (const int t : {0, 1, 2}) {
      // Both booster families are seeded again for every row, because the calls below change the
      // stored counts.
      store_.SetInt("PropsSkill" + std::to_string(t), c.stored);
      store_.SetInt("PlayPropsSkill" + std::to_string(t), c.stored);
      EXPECT_EQ(user_.DB_PropsSkill(static_cast<PropsSkillType>(t), c.isAddSave, c.value),
                c.expected);
      EXPECT_EQ(user_.DB_PlayPropsSkill(static_cast<PlayPropsSkillType>(t), c.isAddSave, c.value),
                c.expected);
      // The returned count and the stored one are checked separately, since a result clamped only
      // on return would leave a wrong number in the store.
      EXPECT_EQ(store_.GetInt("PropsSkill" + std::to_string(t)), c.expected);
      EXPECT_EQ(store_.GetInt("PlayPropsSkill" + std::to_string(t)), c.expected);
    }
  }
}

TEST_F(UserDataTest, PreLevelBoosterUseIsReportedThenLogged) {
  struct Case {
    PlayPropsSkillType t;
    int stored;
    int value;
    std::vector<Event> events;
    std::vector<std::string> lines;
  };
  // The event number is the booster's own plus 4, so type 0 gives useskill4 and type 2 gives
  // useskill6. The event carries the requested change with its sign, not the new count. Only
  // negative changes make an event, but each saving call makes a log line, even a change of 0.
  const Case cases[] = {
      {PlayPropsSkillType::PlayPropsSkill_0,
       2,
       -1,
       {{"useskill4", "-1"}},
       {"Save PlayPropsSkill_0  -1"}},
      {PlayPropsSkillType::PlayPropsSkill_1,
       1,
       -1,
       {{"useskill5", "-1"}},
       {"Save PlayPropsSkill_1  -1"}},
      // Using one that is not there is still reported; the count stays at 0.
      {PlayPropsSkillType::PlayPropsSkill_2,
       0,
       -1,
       {{"useskill6", "-1"}},
       {"Save PlayPropsSkill_2  -1"}},
      {PlayPropsSkillType::PlayPropsSkill_2, 0, 3, {}, {"Save PlayPropsSkill_2  3"}},
      {PlayPropsSkillType::PlayPropsSkill_1, 0, 0, {}, {"Save PlayPropsSkill_1  0"}},
  };
  for (const Case& c : cases) {
    // Cleared for each row because the comparisons below are on whole lists; an entry left from
    // the row before would fail them.
    events_.clear();
    sink_.Clear();
    store_.SetInt("PlayPropsSkill" + std::to_string(static_cast<int>(c.t)), c.stored);
    user_.DB_PlayPropsSkill(c.t, true, c.value);
    EXPECT_EQ(events_, c.events) << c.lines.front();
    EXPECT_EQ(LogLines(), c.lines);
  }
  events_.clear();
  sink_.Clear();
  user_.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0);
  user_.DB_PropsSkill(PropsSkillType::PropsSkill_0, true, -1);
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(sink_.entries().empty()) << "reads and in-level boosters log nothing";
}

TEST_F(UserDataTest, SpendingCoinsIsReportedAndReceivingIsNot) {
  struct Case {
    int from;
    int to;
    std::vector<Event> events;
  };
  // The event carries the amount spent, old balance minus new: 1000 to 970 gives 30, and 100 to
  // -20 gives 120. An equal or higher balance gives no event. The last row's difference,
  // 4294967295, does not fit an int, so the subtraction must not be done in int.
  const Case cases[] = {
      {1000, 970, {{"usegb", "30"}}},
      {970, 1000, {}},
      {500, 500, {}},
      {100, -20, {{"usegb", "120"}}},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), {{"usegb", "4294967295"}}},
  };
  for (const Case& c : cases) {
    store_.SetInt("Coin", c.from);
    events_.clear();
    user_.DB_Coin(c.to);
    EXPECT_EQ(events_, c.events) << c.from << " -> " << c.to;
    EXPECT_EQ(user_.DB_Coin(), c.to);
  }
  // With the Coin key gone, the old balance has to come from the default of 1000, which makes the
  // spend 1000 - 970 = 30.
  store_.DeleteAll();
  events_.clear();
  user_.DB_Coin(970);  // spent from a new profile's default balance
  EXPECT_EQ(events_, (std::vector<Event>{{"usegb", "30"}}));
}

TEST_F(UserDataTest, WithoutAHookNothingIsReportedAndWritesStillHappen) {
  // Shares the fixture's store but is given no hook of its own, so events_ stays empty even though
  // both calls below would count as spending.
  UserData quiet(store_, clock_, log_);
  quiet.DB_Coin(10);
  EXPECT_EQ(quiet.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0, true, -1), 0);
  EXPECT_EQ(store_.GetInt("Coin"), 10);
  EXPECT_TRUE(events_.empty());
}

TEST_F(UserDataTest, AllPropsCountSumsTheInLevelBoostersOnly) {
  user_.DB_PropsSkill(PropsSkillType::PropsSkill_0, true, 4);
  user_.DB_PropsSkill(PropsSkillType::PropsSkill_1, true, 5);
  user_.DB_PropsSkill(PropsSkillType::PropsSkill_2, true, 2);
  user_.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0, true, 100);
  // 4 + 5 + 2 = 11; the 100 pre-level boosters added above must not be counted.
  EXPECT_EQ(user_.GetAllPropsCount(), 11);

  for (const int t : {0, 1, 2}) {
    store_.SetInt("PropsSkill" + std::to_string(t), std::numeric_limits<int>::max());
  }
  // Three counts at the largest int would overflow a plain int sum, so the total has to stop at
  // that limit.
  EXPECT_EQ(user_.GetAllPropsCount(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace sweetfall
