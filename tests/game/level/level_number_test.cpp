// Which file a level number loads.

#include "game/level/level_number.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/shipped_levels.h"

namespace sweetfall {
namespace {

TEST(LevelNumberTest, LevelsWithoutAFileMapOntoDesignedOnes) {
  const std::pair<int, int> cases[] = {{1, 1},       {0, 0},       {1450, 1450},
                                       {1451, 1066}, {1452, 1152}, {2000, 1184}};
  sf::Random random(3);
  for (const auto& [level, loaded] : cases) {
    EXPECT_EQ(ResolveLevelNumber(level, random), loaded) << level;
  }

  std::set<int> targets;
  for (int level = 1451; level <= 2000; ++level) targets.insert(ResolveLevelNumber(level, random));
  EXPECT_EQ(targets.size(), 32u);
  EXPECT_GE(*targets.begin(), 1024);
  EXPECT_LE(*targets.rbegin(), 1450);
}

// One draw of the passed random source per call, so a seeded run loads the same levels; a draw
// past the last file goes where that number would go.
TEST(LevelNumberTest, LevelsPast2000DrawFrom500To1499) {
  sf::Random random(11);
  sf::Random expected(11);
  for (const int level : {2001, 2500, 1 << 30}) {
    for (int draw = 0; draw < 200; ++draw) {
      const int drawn = expected.Range(500, 1500);
      EXPECT_EQ(ResolveLevelNumber(level, random),
                drawn > kLastLevelWithFile ? ResolveLevelNumber(drawn, random) : drawn);
    }
  }
}

// Every number the map can show loads a level file that ships.
TEST(LevelNumberTest, EveryLevelNumberLoadsAShippedFile) {
  const std::vector<int> shipped = testing::ShippedLevelNumbers();
  ASSERT_EQ(shipped.size(), static_cast<std::size_t>(kLastLevelWithFile));
  const std::set<int> files(shipped.begin(), shipped.end());
  sf::Random random(5);
  for (int level = 1; level <= kLastMappedLevel + 2000; ++level) {
    const int loaded = ResolveLevelNumber(level, random);
    EXPECT_EQ(files.count(loaded), 1u) << "level " << level << " loads " << loaded;
  }
}

}  // namespace
}  // namespace sweetfall
