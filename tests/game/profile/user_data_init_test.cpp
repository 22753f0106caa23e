// The once-per-run initialisation: the selected level, and on the day's first run the day count,
// the hot-sale reset and start, and today's five cat tasks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/profile/user_data.h"
#include "tests/game/profile/profile_fixture.h"

namespace sweetfall {
namespace {

using UserDataInitTest = testing::ProfileTest;

// Task ids as numbers, checked to be five distinct ids from 1 to 10.
std::vector<int> CheckedTaskIds(const std::vector<std::string>& ids) {
  std::vector<int> numbers;
  for (const std::string& id : ids) numbers.push_back(std::stoi(id));
  EXPECT_EQ(numbers.size(), 5u);
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  for (const int n : numbers) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10);
  }
  return numbers;
}

TEST_F(UserDataInitTest, FirstRunOfANewProfile) {
  sf::Random random(3);
  user_.Init(random);
  EXPECT_EQ(user_.DB_SelectLevel(), 1);
  EXPECT_EQ(user_.DB_PassLevel(), 1);
  EXPECT_EQ(user_.DB_Coin(), 1000);
  EXPECT_TRUE(user_.DB_ToDayInGame());
  EXPECT_EQ(store_.GetInt("ToDayInGame20240611"), 1);
  EXPECT_EQ(user_.DB_GameDayCount(), 1);
  EXPECT_FALSE(user_.DB_Hot_TodayOpenState()) << "no offer below level 12";
  EXPECT_EQ(store_.GetInt("Hot1_OpenState", -1), 0);
  EXPECT_EQ(store_.GetInt("Hot2_OpenState", -1), 0);
  EXPECT_EQ(store_.GetString("HotPackLastTime"), "0");
  for (const int id : CheckedTaskIds(user_.DB_ToDayCatTask())) {
    EXPECT_EQ(store_.GetInt("CatTaskValue" + std::to_string(id), -1), 0);
    EXPECT_EQ(store_.GetInt("CatTaskGet" + std::to_string(id), -1), 0);
  }
  EXPECT_TRUE(events_.empty());
}

TEST_F(UserDataInitTest, ASecondRunOnTheSameDayOnlySelectsThePassLevel) {
  sf::Random random(5);
  user_.Init(random);
  const std::vector<std::string> tasks = user_.DB_ToDayCatTask();
  user_.DB_CatTaskValue(tasks[0], 40, false, true);
  user_.DB_CatTaskGet(tasks[1], true, true);
  user_.DB_PassLevel(17);
  user_.DB_SelectLevel(3);
  user_.StartHot1();

  clock_.SetLocal({2024, 6, 11, 10, 30, 0, 0});
  UserData nextRun(store_, clock_, log_);
  nextRun.Init(random);
  EXPECT_EQ(nextRun.DB_SelectLevel(), 17);
  EXPECT_EQ(nextRun.DB_GameDayCount(), 1);
  EXPECT_EQ(nextRun.DB_ToDayCatTask(), tasks);
  EXPECT_EQ(nextRun.DB_CatTaskValue(tasks[0]), 40);
  EXPECT_TRUE(nextRun.DB_CatTaskGet(tasks[1]));
  EXPECT_TRUE(nextRun.DB_Hot1_OpenState()) << "the running offer is left alone";
}

TEST_F(UserDataInitTest, TheNextDayCountsTheDayAndDrawsNewTasks) {
  sf::Random random(11);
  user_.Init(random);
  const std::vector<std::string> yesterday = user_.DB_ToDayCatTask();
  for (const std::string& id : yesterday) {
    user_.DB_CatTaskValue(id, 60, false, true);
    user_.DB_CatTaskGet(id, true, true);
  }

  clock_.AdvanceSeconds(86'400);
  UserData nextRun(store_, clock_, log_);
  nextRun.Init(random);
  EXPECT_EQ(nextRun.DB_GameDayCount(), 2);
  EXPECT_EQ(store_.GetInt("ToDayInGame20240612"), 1);
  const std::vector<int> today = CheckedTaskIds(nextRun.DB_ToDayCatTask());
  for (const int id : today) {
    EXPECT_EQ(nextRun.DB_CatTaskValue(std::to_string(id)), 0) << id;
    EXPECT_FALSE(nextRun.DB_CatTaskGet(std::to_string(id))) << id;
  }
  // Yesterday's tasks that were not drawn again keep their stale values; nobody reads them.
  for (const std::string& id : yesterday) {
    if (std::find(today.begin(), today.end(), std::stoi(id)) == today.end()) {
      EXPECT_EQ(nextRun.DB_CatTaskValue(id), 60) << id;
    }
  }
}

TEST_F(UserDataInitTest, TodaysTasksAreFiveDistinctIdsFromOneToTenForAnySeed) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    sf::MemoryPrefsStore store;
    UserData user(store, clock_, log_);
    sf::Random random(seed);
    user.Init(random);
    const std::string stored = store.GetString("ToDayCatTask");
    ASSERT_EQ(stored.back(), ',') << stored;
    for (const int id : CheckedTaskIds(user.DB_ToDayCatTask())) seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 10u) << "every id can be drawn";

  // The same seed draws the same tasks.
  sf::MemoryPrefsStore a;
  sf::MemoryPrefsStore b;
  sf::Random ra(42);
  sf::Random rb(42);
  UserData(a, clock_, log_).Init(ra);
  UserData(b, clock_, log_).Init(rb);
  EXPECT_EQ(a.GetString("ToDayCatTask"), b.GetString("ToDayCatTask"));
}

TEST_F(UserDataInitTest, TheDaysFirstRunEndsTheOldOfferAndStartsTheDaysOffer) {
  sf::Random random(1);
  user_.DB_PassLevel(20);
  user_.Init(random);  // game day 1 is odd: offer 2
  EXPECT_TRUE(user_.DB_Hot2_OpenState());
  EXPECT_FALSE(user_.DB_Hot1_OpenState());
  EXPECT_EQ(user_.DB_HotPackLastTime(), user_.clock().GetCurrentSecond() + 3600);

  clock_.AdvanceSeconds(86'400);
  UserData nextRun(store_, clock_, log_);
  sink_.Clear();
  nextRun.Init(random);  // game day 2 is even: offer 1
  EXPECT_TRUE(nextRun.DB_Hot1_OpenState());
  EXPECT_FALSE(nextRun.DB_Hot2_OpenState());
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"StartHot1 False", "StartHot2 False", "StartHot1 True"}));
}

// A run that began yesterday starts an offer after midnight (a won level); the first run of the
// new day clears it, and no other offer starts that day.
TEST_F(UserDataInitTest, AnOfferStartedAfterMidnightIsClearedByTheDaysFirstRun) {
  sf::Random random(1);
  clock_.SetLocal({2024, 6, 11, 23, 30, 0, 0});
  user_.Init(random);
  user_.DB_PassLevel(12);  // passed level 11 just before midnight; no offer yet today
  clock_.SetLocal({2024, 6, 12, 0, 10, 0, 0});
  user_.TryStartHot();
  EXPECT_TRUE(user_.DB_Hot1_OpenState() || user_.DB_Hot2_OpenState());

  clock_.SetLocal({2024, 6, 12, 0, 20, 0, 0});
  UserData nextRun(store_, clock_, log_);
  nextRun.Init(random);
  EXPECT_EQ(nextRun.DB_GameDayCount(), 2);
  EXPECT_FALSE(nextRun.DB_Hot1_OpenState());
  EXPECT_FALSE(nextRun.DB_Hot2_OpenState());
  EXPECT_EQ(nextRun.DB_HotPackLastTime(), 0);
  nextRun.TryStartHot();  // a won level later that day
  EXPECT_FALSE(nextRun.DB_Hot1_OpenState() || nextRun.DB_Hot2_OpenState());
}

// A run left open across midnight keeps today's values from its start: the daily flags switch
// to the new day, but the day count and the cat tasks wait for the next start of the game.
TEST_F(UserDataInitTest, ARunOpenAcrossMidnightDoesNotRollOver) {
  sf::Random random(2);
  clock_.SetLocal({2024, 6, 11, 23, 59, 0, 0});
  user_.Init(random);
  const std::vector<std::string> tasks = user_.DB_ToDayCatTask();
  clock_.AdvanceSeconds(120);
  EXPECT_FALSE(user_.DB_ToDayInGame());
  EXPECT_EQ(user_.DB_GameDayCount(), 1);
  EXPECT_EQ(user_.DB_ToDayCatTask(), tasks);
}

// A store that notes the keys written outside a Batch.
class BatchWatchingPrefs final : public sf::PrefsStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
    return inner_.GetInt(key, fallback);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    Note(key);
    inner_.SetInt(key, value);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return inner_.GetFloat(key, fallback);
  }
  void SetFloat(std::string_view key, float value) override {
    Note(key);
    inner_.SetFloat(key, value);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_.GetString(key, fallback);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Note(key);
    inner_.SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  void Batch(const std::function<void()>& writes) override {
    ++batches_;
    inBatch_ = true;
    writes();
    inBatch_ = false;
  }

  std::vector<std::string> loose;  // keys written outside a batch
  int batches() const { return batches_; }

 private:
  void Note(std::string_view key) {
    if (!inBatch_) loose.emplace_back(key);
  }
  sf::MemoryPrefsStore inner_;
  bool inBatch_ = false;
  int batches_ = 0;
};

// A run stopped during the day's first start must leave the day either not begun or begun with
// its offer and cat tasks, never marked as begun without them.
TEST(UserDataInitBatchTest, TheDaysFirstRunWritesTheDayInOneBatch) {
  BatchWatchingPrefs store;
  const sf::SettableWallClock clock;
  sf::Log log;
  UserData user(store, clock, log);
  sf::Random random(3);
  user.Init(random);
  EXPECT_EQ(store.batches(), 1);
  EXPECT_EQ(store.loose, std::vector<std::string>{"SelectLevel"});
  EXPECT_TRUE(user.DB_ToDayInGame());
  EXPECT_EQ(user.DB_ToDayCatTask().size(), 5u);
}

}  // namespace
}  // namespace sweetfall
