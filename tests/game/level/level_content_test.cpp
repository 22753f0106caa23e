// Level texts kept in the tree must load and pass the level check against the shipped tables:
// the shipped levels and the fuzzer's seed levels.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/data_error.h"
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

namespace sweetfall {
namespace {

namespace fs = std::filesystem;

// Binary mode hands the bytes on unchanged. A file that cannot be opened gives an empty text,
// which then fails as invalid JSON in ExpectLoads.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  // directory_iterator would throw on a missing folder; an empty list lets each caller decide
  // whether that is a skip or a failure.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

// Loads `text` as level `number` from `folder`; a DataError fails the test with its message.
void ExpectLoads(const testing::TempDataFolder& folder, int number, const std::string& text,
                 const std::string& what) {
  // Replaces an earlier level of the same number, so the seeds can share one folder. Everything
  // below is built anew for each level, and no state carries over.
  folder.WriteLevel(number, text);
  const MyData data(folder.root());
  sf::Log log;
  ConfigTables tables(data, log);
  sf::MemoryPrefsStore store;
  const sf::SettableWallClock clock;
  UserData user(store, clock, log);
  RunState run;
  run.SetLevel(number);
  // A fixed seed makes the random candies, and so the result, the same on every run.
  sf::Random random(1);
  LevelManager manager(tables, data, user, run, random, log);
  try {
    manager.Init();
  } catch (const sf::DataError& error) {
    ADD_FAILURE() << what << ": " << error.what();
  }
}

TEST(LevelContentTest, ShippedLevelsLoad) {
  const fs::path content = fs::path(SWEETFALL_SOURCE_DIR) / "content";
  const std::vector<fs::path> levels = JsonFiles(content / "levels");
  // A tree without shipped levels skips the test, while missing fuzz seeds fail theirs.
  if (levels.empty()) GTEST_SKIP() << "no shipped levels in " << content / "levels";
  const testing::TempDataFolder folder;
  folder.WriteShippedTables();
  for (const fs::path& level : levels) {
    // The file name supplies the level number, "12.json" being level 12. std::stoi throws if the
    // name does not start with a number.
    ExpectLoads(folder, std::stoi(level.stem().string()), ReadText(level), level.string());
  }
}

TEST(LevelContentTest, FuzzSeedsLoad) {
  const fs::path seeds = fs::path(SWEETFALL_SOURCE_DIR) / "fuzz" / "corpus" / "fuzz_level";
  const std::vector<fs::path> files = JsonFiles(seeds);
  ASSERT_FALSE(files.empty()) << "no seeds in " << seeds;
  const testing::TempDataFolder folder;
  folder.WriteShippedTables();
  // Seeds are loaded as level 7 whatever they are called, so their names need not be numbers.
  for (const fs::path& seed : files) ExpectLoads(folder, 7, ReadText(seed), seed.string());
}

}  // namespace
}  // namespace sweetfall
