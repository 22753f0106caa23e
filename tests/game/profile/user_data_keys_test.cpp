// The profile's stored keys beyond level progress and boosters: their defaults, where each write
// lands, the capped writes, the texts with rules, the indexed and once-a-day keys, and the yes/no
// answers derived from them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/profile/user_data.h"
#include "tests/game/profile/profile_fixture.h"

namespace sweetfall {
namespace {

using UserDataKeysTest = testing::ProfileTest;

// Reads an untouched profile. The readers widen their results to 64 bits, so flags, counts and
// times can share one table, with false expected as 0.
TEST_F(UserDataKeysTest, NewProfileDefaults) {
  struct Case {
    const char* what;
    std::function<std::int64_t(UserData&)> read;
    std::int64_t expected;
  };
  // The level box target is the one non-zero row: it starts at 10, which also caps the level box
  // count of a new profile.
  const Case cases[] = {
      {"star box", [](UserData& u) { return u.DB_QmbStarBoxCount(); }, 0},
      {"star box guide", [](UserData& u) { return u.DB_QmbStarBoxGuide(); }, 0},
      {"key wins", [](UserData& u) { return u.DB_QmbKeyWinCount(); }, 0},
      {"keys", [](UserData& u) { return u.DB_QmbKeyBoxCount(); }, 0},
      {"key event end", [](UserData& u) { return u.DB_QmbKeyBoxLastTime(); }, 0},
      {"level box", [](UserData& u) { return u.DB_QmbLevelBoxNumber(); }, 0},
      {"level box target", [](UserData& u) { return u.DB_QmbLevelBoxPassNumber(); }, 10},
      {"level box guide", [](UserData& u) { return u.DB_QmbLevelBoxGuide(); }, 0},
      {"crowns", [](UserData& u) { return u.DB_QmbCrownNumber(); }, 0},
      {"last crowns", [](UserData& u) { return u.DB_QmbLastCrownNumber(); }, 0},
      {"sign-in slots", [](UserData& u) { return u.DB_QmbSignNumber(); }, 0},
      {"signed today", [](UserData& u) { return u.DB_SignOk(); }, 0},
      {"free reward slot", [](UserData& u) { return u.DB_QmbFreeRewardIndex(); }, 0},
      {"paid", [](UserData& u) { return u.DB_QmbPayIsSuccess(); }, 0},
      {"rating 1", [](UserData& u) { return u.DB_qmbHaoPing1Pane(); }, 0},
      {"rating 2", [](UserData& u) { return u.DB_qmbHaoPing1Pane2(); }, 0},
      {"hot sale 1", [](UserData& u) { return u.DB_Hot1_OpenState(); }, 0},
      {"hot sale 2", [](UserData& u) { return u.DB_Hot2_OpenState(); }, 0},
      {"hot sale end", [](UserData& u) { return u.DB_HotPackLastTime(); }, 0},
      {"hot sale today", [](UserData& u) { return u.DB_Hot_TodayOpenState(); }, 0},
      {"piggy bank", [](UserData& u) { return u.DB_JingZhuCoinCount(); }, 0},
      {"cat food", [](UserData& u) { return u.DB_CatFoodCount(); }, 0},
      {"cat growth", [](UserData& u) { return u.DB_CatLevelValue(); }, 0},
      {"cat hat", [](UserData& u) { return u.DB_CatSkin(0); }, 0},
      {"cat tasks opened", [](UserData& u) { return u.DB_CatClickTaskOne(); }, 0},
      {"cat skins opened", [](UserData& u) { return u.DB_CatClickSkinOne(); }, 0},
      {"cat task progress", [](UserData& u) { return u.DB_CatTaskValue("3"); }, 0},
      {"cat task taken", [](UserData& u) { return u.DB_CatTaskGet("3"); }, 0},
      {"leaderboard today", [](UserData& u) { return u.DB_PHB_GetDownData(); }, 0},
      {"rolled over today", [](UserData& u) { return u.DB_ToDayInGame(); }, 0},
      {"game days", [](UserData& u) { return u.DB_GameDayCount(); }, 0},
      {"played today", [](UserData& u) { return u.DB_InitInGame(); }, 0},
      {"pre-level boosters open", [](UserData& u) { return u.DB_PlayPropsSkill_OpenState(); }, 0},
      {"hammer open",
       [](UserData& u) { return u.DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0); }, 0},
      {"lives stored", [](UserData& u) { return u.QmbLoveCount(); }, 0},
      {"full time", [](UserData& u) { return u.QmbFullLoveTime(); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(user_), c.expected) << c.what;

  EXPECT_EQ(user_.DB_CatName(), "Kitty");
  // These five ids stand for a missing key. A key that holds empty text reads as no tasks at all,
  // as the cat task list test below shows.
  EXPECT_EQ(user_.DB_ToDayCatTask(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(user_.DB_QmbFreeRewardTime(), "");
  EXPECT_EQ(user_.DB_PhbName(), "");
  EXPECT_EQ(user_.DB_PhbWorldData(), "");
  // Runs after all the reads above, so a getter that logged while falling back to its default
  // would be caught here.
  EXPECT_TRUE(LogLines().empty());
}

// Each write lands under its key at once, in the store's typed form: counts and flags as
// integers, 64-bit times as decimal text, once-a-day flags under today's tag.
TEST_F(UserDataKeysTest, WritesGoStraightToTheirKeys) {
  // One setter call, the exact key it must write and the integer expected there. A renamed key
  // would lose what existing profiles have stored, so the names are spelled out instead of being
  // built by the helpers.
  struct Case {
    std::function<void(UserData&)> write;
    const char* key;
    int stored;
  };
  // Key names do not always follow the method names: note the leading underscore of
  // "_CatClickSkinOne". The tag 20240611 is the date of the fixture's clock, and
  // "SignLastGetCount_762" is "SignLastGetCount_7" followed by slot 6 and reward 2.
  const Case cases[] = {
      {[](UserData& u) { u.DB_QmbStarBoxCount(17); }, "StarBoxCount", 17},
      {[](UserData& u) { u.DB_QmbStarBoxGuide(true); }, "StarBoxGuide", 1},
      {[](UserData& u) { u.DB_QmbKeyWinCount(9); }, "KeyWinCount", 9},
      {[](UserData& u) { u.DB_QmbKeyBoxCount(4); }, "KeyBoxCount", 4},
      {[](UserData& u) { u.DB_QmbLevelBoxNumber(7); }, "LevelBoxNumber", 7},
      {[](UserData& u) { u.DB_QmbLevelBoxPassNumber(30); }, "LevelBoxPassNumber", 30},
      {[](UserData& u) { u.DB_QmbLevelBoxGuide(true); }, "LevelBoxGuide", 1},
      {[](UserData& u) { u.DB_QmbCrownNumber(3); }, "CrownNumber", 3},
      {[](UserData& u) { u.DB_QmbLastCrownNumber(2); }, "LastCrownNumber", 2},
      {[](UserData& u) { u.DB_QmbSignNumber(6); }, "SignNumber", 6},
      {[](UserData& u) { u.DB_SignOk(true); }, "qmbSignOk20240611", 1},
      {[](UserData& u) { u.DB_QmbSignLastGetCount(3, 50, true); }, "SignLastGetCount3", 50},
      {[](UserData& u) { u.DB_QmbSignLastGetCount_7(6, 2, 4, true); }, "SignLastGetCount_762", 4},
      {[](UserData& u) { u.DB_QmbFreeRewardIndex(2); }, "FreeRewardIndex", 2},
      {[](UserData& u) { u.DB_QmbPayIsSuccess(true); }, "PayIsSuccess", 1},
      {[](UserData& u) { u.DB_qmbHaoPing1Pane(true); }, "qmbHaoPing1Pane", 1},
      {[](UserData& u) { u.DB_qmbHaoPing1Pane2(true); }, "qmbHaoPing1Pane2", 1},
      {[](UserData& u) { u.DB_Hot1_OpenState(true); }, "Hot1_OpenState", 1},
      {[](UserData& u) { u.DB_Hot2_OpenState(true); }, "Hot2_OpenState", 1},
      {[](UserData& u) { u.DB_Hot_TodayOpenState(true); }, "Hot_TodayOpenState20240611", 1},
      {[](UserData& u) { u.DB_JingZhuCoinCount(4500); }, "JingZhuCoinCount", 4500},
      {[](UserData& u) { u.DB_CatFoodCount(8); }, "CatFoodCount", 8},
      {[](UserData& u) { u.DB_CatLevelValue(120); }, "CatLevelValue", 120},
      {[](UserData& u) { u.DB_CatSkin(2, 5, true); }, "CatSkin2", 5},
      {[](UserData& u) { u.DB_CatClickTaskOne(true); }, "CatClickTaskOne", 1},
      {[](UserData& u) { u.DB_CatClickSkinOne(true); }, "_CatClickSkinOne", 1},
      {[](UserData& u) { u.DB_CatTaskValue("7", 12, false, true); }, "CatTaskValue7", 12},
      {[](UserData& u) { u.DB_CatTaskGet("7", true, true); }, "CatTaskGet7", 1},
      {[](UserData& u) { u.DB_PHB_GetDownData(true); }, "PHB_GetDownData20240611", 1},
      {[](UserData& u) { u.DB_ToDayInGame(true); }, "ToDayInGame20240611", 1},
      {[](UserData& u) { u.DB_GameDayCount(12); }, "GameDayCount", 12},
      {[](UserData& u) { u.DB_InitInGame(true); }, "InitInGame20240611", 1},
      {[](UserData& u) { u.DB_PlayPropsSkill_OpenState(true); }, "PlayPropsSkill_OpenState", 1},
      {[](UserData& u) { u.DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_1, true, true); },
       "PropsSkill_OpenState1", 1},
      {[](UserData& u) { u.DB_PropsSkill_OpenState_UI(PropsSkillType::PropsSkill_2, true, true); },
       "PropsSkill_OpenState_UI2", 1},
      {[](UserData& u) { u.QmbLoveCount(7); }, "QmbLoveCount", 7},
      {[](UserData& u) { u.QmbFullLoveTime(1234); }, "QmbFullLoveTime", 1234},
  };
  for (const Case& c : cases) {
    // A new store for each row keeps one setter's entry from satisfying another row's check.
    sf::MemoryPrefsStore store;
    UserData user(store, clock_, log_);
    c.write(user);
    // No row stores -99, so a write that went to a different key shows up as this fallback.
    EXPECT_EQ(store.GetInt(c.key, -99), c.stored) << c.key;
  }

  // 63'853'000'000 does not fit in a 32-bit integer, which is why the end times are kept as text;
  // the negative time shows that the sign survives too.
  user_.DB_QmbKeyBoxLastTime(63'853'000'000);
  user_.DB_HotPackLastTime(-5);
  user_.DB_CatName("Tom");
  user_.DB_QmbFreeRewardTime("2024-06-11 10:01:00");
  // The leaderboard data is kept exactly as given, commas and bars included, unlike the player's
  // own name, which is cleaned before it is stored.
  user_.DB_PhbWorldData("a,1|b,2");
  EXPECT_EQ(store_.GetString("KeyBoxLastTime"), "63853000000");
  EXPECT_EQ(store_.GetString("HotPackLastTime"), "-5");
  EXPECT_EQ(store_.GetString("CatName"), "Tom");
  EXPECT_EQ(store_.GetString("FreeRewardTime"), "2024-06-11 10:01:00");
  EXPECT_EQ(store_.GetString("PhbWorldData"), "a,1|b,2");
  EXPECT_EQ(user_.DB_QmbKeyBoxLastTime(), 63'853'000'000);
  EXPECT_EQ(user_.DB_HotPackLastTime(), -5);
}

// A parameterised accessor reads without writing unless asked, and returns what is stored.
TEST_F(UserDataKeysTest, ParameterisedAccessorsWriteOnlyWhenAsked) {
  // The last argument asks for the write. Without it the value passed in is ignored: the next line
  // offers 9 and still gets the stored 4.
  EXPECT_EQ(user_.DB_CatSkin(1, 4, true), 4);
  EXPECT_EQ(user_.DB_CatSkin(1, 9, false), 4);
  EXPECT_EQ(user_.DB_CatSkin(0), 0);
  EXPECT_EQ(user_.DB_QmbSignLastGetCount(2, 30, true), 30);
  // Leaving out the last argument is the same as passing false, so 99 is not stored.
  EXPECT_EQ(user_.DB_QmbSignLastGetCount(2, 99), 30);
  // Slot 1 reward 12 and slot 11 reward 2 share the key "SignLastGetCount_7112".
  EXPECT_EQ(user_.DB_QmbSignLastGetCount_7(1, 12, 5, true), 5);
  EXPECT_EQ(user_.DB_QmbSignLastGetCount_7(11, 2), 5);
  EXPECT_TRUE(user_.DB_CatTaskGet("4", true, true));
  // The stored true comes back although false was passed, because no write was asked for; the next
  // line does ask, and the flag is cleared.
  EXPECT_TRUE(user_.DB_CatTaskGet("4", false, false));
  EXPECT_FALSE(user_.DB_CatTaskGet("4", false, true));
  EXPECT_TRUE(user_.DB_PropsSkill_OpenState_UI(PropsSkillType::PropsSkill_0, true, true));
  EXPECT_FALSE(user_.DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0))
      << "the unlock and its announcement are separate keys";
}

TEST_F(UserDataKeysTest, CatTaskProgressAddsOrStores) {
  // The two switches are independent inputs, so the table covers all four combinations: isAddSave
  // adds the value to the stored progress, and isSave alone replaces the progress with it.
  struct Case {
    int stored;
    int value;
    bool isAddSave;
    bool isSave;
    int expected;
  };
  // Progress has no floor at zero: 5 - 9 is stored as -4. It does stop at the top of the integer
  // range: 2'147'483'000 + 1000 would be 2'147'484'000 and is held at 2'147'483'647.
  const Case cases[] = {
      {5, 3, true, false, 8},   {5, 3, true, true, 8},  // adding wins over storing
      {5, 3, false, true, 3},   {5, 3, false, false, 5},
      {5, -9, true, false, -4}, {2'147'483'000, 1000, true, false, 2'147'483'647},
  };
  for (const Case& c : cases) {
    // Seeding the key directly makes each row start from its own value, whatever the row before it
    // left behind.
    store_.SetInt("CatTaskValue9", c.stored);
    EXPECT_EQ(user_.DB_CatTaskValue("9", c.value, c.isAddSave, c.isSave), c.expected)
        << c.stored << " " << c.value << " " << c.isAddSave << c.isSave;
    // The returned number must match the stored one, also in the row that neither adds nor stores.
    EXPECT_EQ(store_.GetInt("CatTaskValue9"), c.expected);
  }
}

TEST_F(UserDataKeysTest, CappedWrites) {
  // The value handed to the setter and the value that ends up under the key, which differ when a
  // cap applies.
  struct Case {
    const char* key;
    std::function<void(UserData&, int)> write;
    int value;
    int stored;
  };
  const auto levelBox = [](UserData& u, int v) { u.DB_QmbLevelBoxNumber(v); };
  const auto levelTarget = [](UserData& u, int v) { u.DB_QmbLevelBoxPassNumber(v); };
  const auto freeSlot = [](UserData& u, int v) { u.DB_QmbFreeRewardIndex(v); };
  const auto piggy = [](UserData& u, int v) { u.DB_JingZhuCoinCount(v); };
  // Three of the setters clamp: the level box to its target (10 by default, so 15 becomes 10), the
  // target to 200 and the piggy bank to 6000. The free reward slot wraps instead: it has slots 0
  // to 2, and 3 or anything tried above it goes back to 0, not to 2.
  const Case cases[] = {
      {"LevelBoxNumber", levelBox, 15, 10},
      {"LevelBoxNumber", levelBox, 10, 10},
      {"LevelBoxNumber", levelBox, 9, 9},
      {"LevelBoxPassNumber", levelTarget, 250, 200},
      {"LevelBoxPassNumber", levelTarget, 200, 200},
      {"LevelBoxPassNumber", levelTarget, 20, 20},
      {"FreeRewardIndex", freeSlot, 2, 2},
      {"FreeRewardIndex", freeSlot, 3, 0},
      {"FreeRewardIndex", freeSlot, 7, 0},
      {"JingZhuCoinCount", piggy, 6200, 6000},
      {"JingZhuCoinCount", piggy, 6000, 6000},
      {"JingZhuCoinCount", piggy, 5999, 5999},
  };
  for (const Case& c : cases) {
    // The level box rows rely on the default target of 10, so they need a store in which no other
    // row has written a target.
    sf::MemoryPrefsStore store;
    UserData user(store, clock_, log_);
    c.write(user, c.value);
    EXPECT_EQ(store.GetInt(c.key, -99), c.stored) << c.key << " = " << c.value;
  }

  // The level box is capped by the target stored at the time of the write.
  user_.DB_QmbLevelBoxPassNumber(40);
  // The order matters: with the target still at its default of 10, this write would have been cut
  // from 35 to 10.
  user_.DB_QmbLevelBoxNumber(35);
  EXPECT_EQ(user_.DB_QmbLevelBoxNumber(), 35);
}

TEST_F(UserDataKeysTest, LeaderboardNameIsCapitalisedAndFreeOfSeparators) {
  struct Case {
    const char* given;
    const char* stored;
  };
  // Each comma or bar becomes one space, so "||" turns into two, and nothing is trimmed. Just the
  // first character is capitalised: in ",x" that is the separator, so the x stays small. A leading
  // digit and the bytes of a non-ASCII letter pass through unchanged.
  const Case cases[] = {
      {"anna,b|c", "Anna b c"},
      {"", ""},
      {"Bob", "Bob"},
      {",x", " x"},
      {"||", "  "},
      {"9lives", "9lives"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    user_.DB_PhbName(c.given);
    // The fallback tells an empty name that was stored from a key that was never written. The key
    // is "PhbName1", not the method's name.
    EXPECT_EQ(store_.GetString("PhbName1", "(absent)"), c.stored) << '"' << c.given << '"';
    EXPECT_EQ(user_.DB_PhbName(), c.stored);
  }
}

TEST_F(UserDataKeysTest, TodaysCatTasksAreCommaTerminatedIds) {
  user_.DB_ToDayCatTask({"7", "2", "10", "4", "1"});
  // The last id is followed by a comma as well, so a reader splitting at commas meets an empty
  // piece at the end and has to drop it.
  EXPECT_EQ(store_.GetString("ToDayCatTask"), "7,2,10,4,1,");
  EXPECT_EQ(user_.DB_ToDayCatTask(), (std::vector<std::string>{"7", "2", "10", "4", "1"}));

  struct Case {
    const char* stored;
    std::vector<std::string> ids;
  };
  // Empty pieces are skipped wherever they occur, and the final comma is optional: ",3,,8," gives
  // 3 and 8, and "1,2" gives both ids.
  const Case cases[] = {
      {"", {}}, {",,", {}}, {"3", {"3"}}, {",3,,8,", {"3", "8"}}, {"1,2", {"1", "2"}},
  };
  for (const Case& c : cases) {
    // Written straight to the store, since the setter would not produce most of these forms.
    store_.SetString("ToDayCatTask", c.stored);
    EXPECT_EQ(user_.DB_ToDayCatTask(), c.ids) << '"' << c.stored << '"';
  }
  // An empty list is stored as empty text and does not remove the key. Removing it would bring
  // back the default ids 1 to 5.
  user_.DB_ToDayCatTask({});
  EXPECT_EQ(store_.GetString("ToDayCatTask", "(absent)"), "");
}

TEST_F(UserDataKeysTest, DailyFlagsReadFalseAgainTheNextDay) {
  user_.DB_SignOk(true);
  user_.DB_Hot_TodayOpenState(true);
  user_.DB_PHB_GetDownData(true);
  user_.DB_ToDayInGame(true);
  user_.DB_InitInGame(true);
  // The last millisecond of the day still belongs to 20240611, so the flags set in the morning are
  // found under the same keys.
  clock_.SetLocal({2024, 6, 11, 23, 59, 59, 999});
  EXPECT_TRUE(user_.DB_SignOk() && user_.DB_Hot_TodayOpenState() && user_.DB_PHB_GetDownData() &&
              user_.DB_ToDayInGame() && user_.DB_InitInGame());

  // One millisecond later the date is 2024-06-12. The getters now look under keys ending in
  // 20240612, which were never written, so the flags read false without anything having been
  // reset.
  clock_.AdvanceMilliseconds(1);
  EXPECT_FALSE(user_.DB_SignOk());
  EXPECT_FALSE(user_.DB_Hot_TodayOpenState());
  EXPECT_FALSE(user_.DB_PHB_GetDownData());
  EXPECT_FALSE(user_.DB_ToDayInGame());
  EXPECT_FALSE(user_.DB_InitInGame());
  EXPECT_EQ(store_.GetInt("qmbSignOk20240611"), 1) << "yesterday's flag is left as it was";
}

TEST_F(UserDataKeysTest, OpenLevels) {
  EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_0), 8);
  EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_1), 13);
  EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_2), 18);
  // Values outside the three known kinds get the same level as PropsSkill_2, 18, both above and
  // below the range.
  EXPECT_EQ(UserData::GetPropsOpenLevel(static_cast<PropsSkillType>(5)), 18);
  EXPECT_EQ(UserData::GetPropsOpenLevel(static_cast<PropsSkillType>(-1)), 18);
  EXPECT_EQ(UserData::GetPlayPropsOpenLevel(), 11);
  EXPECT_EQ(UserData::JingZhuOpenLevel(), 35);
  EXPECT_EQ(UserData::CatOpenLevel(), 21);
}

TEST_F(UserDataKeysTest, CrownStreakAnswersFollowThePassLevel) {
  struct Case {
    int passLevel;
    bool active;
    bool canOpen;
  };
  // The two answers never hold together: the streak can be opened at pass level 49 exactly, and
  // from 50 on it is active instead.
  const Case cases[] = {{1, false, false}, {48, false, false}, {49, false, true},
                        {50, true, false}, {51, true, false},  {200, true, false}};
  for (const Case& c : cases) {
    user_.DB_PassLevel(c.passLevel);
    EXPECT_EQ(user_.QmbIsInCrownActiveIng(), c.active) << c.passLevel;
    EXPECT_EQ(user_.QmbIsCanOpenCrownState(), c.canOpen) << c.passLevel;
  }
}

// The event runs while the stored end lies ahead and the pass level is at least 25. Opening the
// box needs a running event and at least 10 keys.
TEST_F(UserDataKeysTest, KeyEventRunsUntilTheStoredSecondAboveLevel24) {
  const std::int64_t now = user_.clock().GetCurrentSecond();
  struct Case {
    // Seconds from the clock's current second to the event's end; zero or less means that it is
    // already over.
    std::int64_t endFromNow;
    int passLevel;
    int keys;
    bool running;
    bool canOpen;
  };
  // 259'200 seconds is three days. The rows change one condition at a time around the limits: 9
  // keys instead of 10, an end at 0 instead of 1, level 24 instead of 25. With 12 keys and three
  // days left, level 1 still gets nothing.
  const Case cases[] = {
      {1, 25, 10, true, true},    {259'200, 25, 9, true, false}, {0, 25, 10, false, false},
      {-1, 25, 10, false, false}, {1, 24, 10, false, false},     {259'200, 1, 12, false, false},
      {1, 200, 11, true, true},
  };
  for (const Case& c : cases) {
    user_.DB_QmbKeyBoxLastTime(now + c.endFromNow);
    // The rows go from 25 down to 24 and then to 1, so this setter has to store a lower pass level
    // as given.
    user_.DB_PassLevel(c.passLevel);
    user_.DB_QmbKeyBoxCount(c.keys);
    EXPECT_EQ(user_.QmbIsInKeyBoxActiveIng(), c.running) << c.endFromNow << " " << c.passLevel;
    EXPECT_EQ(user_.QmbIsCanOpenKeyState(), c.canOpen) << c.endFromNow << " " << c.passLevel;
  }

  // At the very second stored, and any later one, the event is over; the milliseconds within
  // the last second before it do not count.
  user_.DB_PassLevel(30);
  user_.DB_QmbKeyBoxLastTime(now + 2);
  // The clock starts on a whole second, so 1999 milliseconds later it still reads now + 1, one
  // short of the end. The next millisecond makes it now + 2, and the event is over.
  clock_.AdvanceMilliseconds(1999);
  EXPECT_TRUE(user_.QmbIsInKeyBoxActiveIng());
  clock_.AdvanceMilliseconds(1);
  EXPECT_FALSE(user_.QmbIsInKeyBoxActiveIng());
  clock_.AdvanceSeconds(86'400);
  EXPECT_FALSE(user_.QmbIsInKeyBoxActiveIng());

  // The extreme times have to be judged by comparing them with the clock. Working out a difference
  // first, such as INT64_MIN - now, would overflow. The pass level is still 30 here, so the time
  // alone decides.
  for (const std::int64_t damaged : {INT64_MIN, INT64_MAX}) {
    user_.DB_QmbKeyBoxLastTime(damaged);
    EXPECT_EQ(user_.QmbIsInKeyBoxActiveIng(), damaged == INT64_MAX);
  }
}

TEST_F(UserDataKeysTest, BoxesOpenAtTheirThresholds) {
  struct Case {
    int stars;
    int levelBox;
    int levelTarget;
    bool starOpens;
    bool levelOpens;
  };
  // The star box opens from 20 stars. The level box opens when its count reaches the stored
  // target, not a fixed number: 10 is enough for a target of 10 but not for 20.
  const Case cases[] = {{19, 9, 10, false, false},
                        {20, 10, 10, true, true},
                        {22, 10, 20, true, false},
                        {0, 200, 200, false, true}};
  for (const Case& c : cases) {
    // The keys are set directly because the level box setter would cap its value by the target of
    // the row before: 200 would be cut to 20 in the last row.
    store_.SetInt("StarBoxCount", c.stars);
    store_.SetInt("LevelBoxNumber", c.levelBox);
    store_.SetInt("LevelBoxPassNumber", c.levelTarget);
    EXPECT_EQ(user_.QmbIsCanOpenStarState(), c.starOpens) << c.stars;
    EXPECT_EQ(user_.QmbIsCanOpenLevelState(), c.levelOpens) << c.levelBox << "/" << c.levelTarget;
  }
}

TEST_F(UserDataKeysTest, HotSaleFlagIsOpenOnlyUntilItsEndAndIsClearedWhenRead) {
  // The clock does not move during this test, so one reading serves all the rows.
  const std::int64_t now = user_.clock().GetCurrentSecond();
  struct Case {
    int stored;
    std::int64_t endFromNow;
    bool open;
    // What is left under the key after the getter has run. Reading is not free of side effects
    // here: a flag that no longer counts as open is set to 0.
    int storedAfter;
  };
  // A flag is open when it holds exactly 1 and the end is still ahead. One second left is enough,
  // an end at the current second is not, and a stored 2 reads as closed and is cleared despite the
  // hour left.
  const Case cases[] = {
      {1, 3600, true, 1}, {1, 1, true, 1},     {1, 0, false, 0},
      {1, -60, false, 0}, {0, 3600, false, 0}, {2, 3600, false, 0},
  };
  for (const Case& c : cases) {
    // Both offers share this one end time, so the two flags are expected to give the same answer
    // in each row.
    user_.DB_HotPackLastTime(now + c.endFromNow);
    // The setters would log a line per call and spoil the check below that reading logs nothing.
    for (const char* key : {"Hot1_OpenState", "Hot2_OpenState"}) store_.SetInt(key, c.stored);
    EXPECT_EQ(user_.DB_Hot1_OpenState(), c.open) << c.stored << " " << c.endFromNow;
    EXPECT_EQ(user_.DB_Hot2_OpenState(), c.open) << c.stored << " " << c.endFromNow;
    EXPECT_EQ(store_.GetInt("Hot1_OpenState"), c.storedAfter);
    EXPECT_EQ(store_.GetInt("Hot2_OpenState"), c.storedAfter);
  }
  EXPECT_TRUE(LogLines().empty()) << "reads log nothing";

  // The setters log on every call with the same "StartHot" wording, whether they open or close the
  // offer.
  user_.DB_Hot1_OpenState(true);
  user_.DB_Hot2_OpenState(false);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"StartHot1 True", "StartHot2 False"}));
}

TEST_F(UserDataKeysTest, StartingAndClearingHotSales) {
  const std::int64_t now = user_.clock().GetCurrentSecond();
  // Starting an offer does three things: it opens its flag, marks today's offer as used and sets
  // the shared end one hour ahead.
  user_.StartHot2();
  EXPECT_TRUE(user_.DB_Hot_TodayOpenState());
  EXPECT_TRUE(user_.DB_Hot2_OpenState());
  EXPECT_FALSE(user_.DB_Hot1_OpenState());
  EXPECT_EQ(user_.DB_HotPackLastTime(), now + 3600);
  // After 3599 of the 3600 seconds one is left and the offer is open; the next second reaches the
  // stored end and closes it.
  clock_.AdvanceSeconds(3599);
  EXPECT_TRUE(user_.DB_Hot2_OpenState());
  clock_.AdvanceSeconds(1);
  EXPECT_FALSE(user_.DB_Hot2_OpenState());

  // The first offer has run out by now, so another is started to give the clearing something to
  // end.
  user_.StartHot1();
  // Drops the line logged by the start, leaving the lines of ClearHot alone for the comparison at
  // the end.
  sink_.Clear();
  user_.ClearHot();
  EXPECT_FALSE(user_.DB_Hot1_OpenState());
  EXPECT_EQ(user_.DB_HotPackLastTime(), 0);
  EXPECT_EQ(store_.GetString("HotPackLastTime"), "0");
  EXPECT_TRUE(user_.DB_Hot_TodayOpenState()) << "today's offer stays used up";
  // Both offers are switched off, and logged, although just the first one was running.
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"StartHot1 False", "StartHot2 False"}));
}

// Starting needs a pass level of at least 12 and a day whose offer has not been used. The game day
// count then picks the offer: odd days get offer 2, even days offer 1.
TEST_F(UserDataKeysTest, TheDaysHotSaleStartsOnceAboveLevel11AlternatingByGameDay) {
  struct Case {
    int passLevel;
    int gameDays;
    bool startedToday;
    int expectedOffer;  // 0 none
  };
  // Day 7 is odd and gives offer 2. Day 8 would give offer 1, but in one row today's offer is
  // already used and in the other the pass level is 1.
  const Case cases[] = {
      {11, 1, false, 0}, {12, 1, false, 2}, {12, 2, false, 1},
      {40, 7, false, 2}, {40, 8, true, 0},  {1, 8, false, 0},
  };
  for (const Case& c : cases) {
    // The clock stands still, so an offer started by an earlier row would still be open here, and
    // its mark for today would block the next start.
    store_.DeleteAll();
    user_.DB_PassLevel(c.passLevel);
    user_.DB_GameDayCount(c.gameDays);
    user_.DB_Hot_TodayOpenState(c.startedToday);
    user_.TryStartHot();
    EXPECT_EQ(user_.DB_Hot1_OpenState(), c.expectedOffer == 1) << c.passLevel << " " << c.gameDays;
    EXPECT_EQ(user_.DB_Hot2_OpenState(), c.expectedOffer == 2) << c.passLevel << " " << c.gameDays;
    // A refused start must not use up the day: at pass level 11 the mark stays false, so a level
    // won later the same day can still start the offer.
    EXPECT_EQ(user_.DB_Hot_TodayOpenState(), c.startedToday || c.expectedOffer != 0);
  }
}

}  // namespace
}  // namespace sweetfall
