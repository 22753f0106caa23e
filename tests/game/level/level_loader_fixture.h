#pragma once
// One game scene's level manager over a temporary data folder holding the shipped tables, with
// a fresh profile and run state.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"
#include "tests/support/level_fixture.h"

namespace sweetfall::testing {

class LevelLoaderTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 5;

  LevelLoaderTest() { folder.WriteShippedTables(); }

  TempDataFolder folder;
  MyData data{folder.root()};
  sf::Log log;
  ConfigTables tables{data, log};
  sf::MemoryPrefsStore store;
  const sf::SettableWallClock clock;
  UserData user{store, clock, log};
  RunState run;
  sf::Random random{kSeed};
  LevelManager manager{tables, data, user, run, random, log};
};

}  // namespace sweetfall::testing
