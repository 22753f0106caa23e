// The play record's start of level and the run state's guarded values.

#include "game/level/data_manager.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

TEST(DataManagerTest, StrongPlayersStartWithFewerMoves) {
  struct Case {
    int passLevel;
    int boosters;
    int levelMoves;
    int moves;
  };
  const Case cases[] = {
      {900, 11, 20, 17},  // 801 or more: 3 fewer
      {1200, 11, 8, 5},   // 1001 or more: 5 fewer, 3 raised to 5
      {900, 10, 20, 20},  // fewer than 11 boosters: no cut
      {800, 11, 20, 20},  {801, 11, 20, 17}, {1000, 11, 20, 17},
      {1001, 30, 20, 15}, {1001, 11, 9, 5},  // 4 left after the cut becomes 5
      {1001, 11, 10, 5},                     // 5 left stays 5
      {900, 11, 2, 5},                       // a cut raises a tiny level to 5
      {1, 0, 3, 3},                          // without a cut nothing is raised
      {1, 0, -4, 0},                         // moves never go below 0
  };
  for (const Case& c : cases) {
    sf::MemoryPrefsStore store;
    sf::Log log;
    const sf::SettableWallClock clock;
    UserData user(store, clock, log);
    user.DB_PassLevel(c.passLevel);
    user.DB_PropsSkill(PropsSkillType::PropsSkill_0, true, c.boosters - c.boosters / 2);
    user.DB_PropsSkill(PropsSkillType::PropsSkill_2, true, c.boosters / 2);
    DataManager record;
    record.GameDataInit(c.levelMoves, user);
    EXPECT_EQ(record.moveStep(), c.moves) << "pass level " << c.passLevel << ", boosters "
                                          << c.boosters << ", level moves " << c.levelMoves;
  }
}

TEST(DataManagerTest, GameDataInitResetsThePlayRecord) {
  sf::MemoryPrefsStore store;
  sf::Log log;
  const sf::SettableWallClock clock;
  const UserData user(store, clock, log);
  DataManager record;
  record.alreadyMoveStep = 7;
  record.gameTime = 90'000'000;
  record.score = 4200;
  record.star = 2;
  record.playUsePropsList = {PlayPropsSkillType::PlayPropsSkill_2};
  record.adPlay = true;

  record.GameDataInit(25, user);
  EXPECT_EQ(record.moveStep(), 25);
  EXPECT_EQ(record.alreadyMoveStep, 0);
  EXPECT_EQ(record.gameTime, 0);
  EXPECT_EQ(record.score, 0);
  EXPECT_EQ(record.star, 0);
  // Chosen boosters and the advert entry belong to the level start, not to this reset.
  EXPECT_EQ(record.playUsePropsList.size(), 1u);
  EXPECT_TRUE(record.adPlay);
}

TEST(DataManagerTest, TheScoreStopsAtItsLargestInsteadOfWrapping) {
  DataManager data;
  data.AddScore(2'000'000'000);
  data.AddScore(2'000'000'000);
  EXPECT_EQ(data.score, std::numeric_limits<int>::max());
  data.AddScore(100);
  EXPECT_EQ(data.score, std::numeric_limits<int>::max());
}

TEST(RunStateTest, GuardedValuesStoreTheirFloor) {
  const std::pair<int, int> levels[] = {{-3, 1}, {-1, 1}, {0, 0}, {5, 5}};
  for (const auto& [set, stored] : levels) {
    RunState run;
    run.SetLevel(set);
    EXPECT_EQ(run.level(), stored) << set;
  }
  const std::pair<int, int> moves[] = {{-2, 0}, {0, 0}, {7, 7}};
  for (const auto& [set, stored] : moves) {
    DataManager record;
    record.SetMoveStep(set);
    EXPECT_EQ(record.moveStep(), stored) << set;
  }
  EXPECT_EQ(RunState{}.level(), 1);
}

}  // namespace
}  // namespace sweetfall
