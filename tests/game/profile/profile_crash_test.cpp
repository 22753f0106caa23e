// A game killed while it writes the profile: the next start finds every value the profile held,
// each at the last or the previous write, on the device's SQLite store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "game/profile/user_data.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_folder.h"

namespace sweetfall {
namespace {

// The child: plays round after round from the stored profile, each round spending coins,
// raising the pass level and saving a star count, and reports each finished round through the
// pipe. Never returns.
[[noreturn]] void RunPlayer(const std::filesystem::path& db, int reportFd) {
  try {
    sf::Log log;
    sf::SqlitePrefsStore store(db, log);
    const sf::SettableWallClock clock;
    UserData user(store, clock, log);
    for (std::int32_t round = user.DB_PassLevel();; ++round) {
      user.DB_Coin(1'000'000 - round);
      user.DB_LevelStar(round, true, round % 3 + 1);
      user.DB_PassLevel(round + 1);
      if (write(reportFd, &round, sizeof round) != sizeof round) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

TEST(ProfileCrash, AKilledGameKeepsItsProfile) {
  sf::testing::TempFolder folder;
  const auto db = folder.path() / "profile.db";
  sf::Random random(7);
  std::int32_t previousPassLevel = 1;

  for (int kill = 0; kill < 8; ++kill) {
    SCOPED_TRACE(kill);
    const std::int32_t reported =
        sf::testing::RunAndKill([&db](int reportFd) { RunPlayer(db, reportFd); }, random);

    sf::Log log;
    sf::SqlitePrefsStore store(db, log);
    ASSERT_FALSE(store.damagedFileMovedTo());
    const sf::SettableWallClock clock;
    UserData user(store, clock, log);
    // The round in progress may have finished any of its writes; the finished ones all stay.
    const std::int32_t passLevel = user.DB_PassLevel();
    EXPECT_TRUE(passLevel == reported + 1 || passLevel == reported + 2) << passLevel;
    EXPECT_GE(passLevel, previousPassLevel);
    const int round = passLevel - 1;
    EXPECT_TRUE(user.DB_Coin() == 1'000'000 - round || user.DB_Coin() == 1'000'000 - round - 1)
        << user.DB_Coin() << " at pass level " << passLevel;
    for (int level = std::max(1, round - 5); level <= round; ++level) {
      EXPECT_EQ(user.DB_LevelStar(level), level % 3 + 1) << level;
    }
    previousPassLevel = passLevel;
  }
}

}  // namespace
}  // namespace sweetfall
