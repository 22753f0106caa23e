// Feeds bytes as the JSON of level 7 to the level loader (with its level check against the
// shipped tables), then runs every count and cell accessor over what loaded. A DataError is the
// expected answer to bad input; anything else (a crash, another exception, a sanitizer report) is a
// finding.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/nrbf/nrbf.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/level_manager.h"
#include "game/level/levels_type.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"

namespace {

constexpr int kLevel = 7;

std::vector<std::byte> Bytes(const std::string& text) {
  const auto* begin = reinterpret_cast<const std::byte*>(text.data());
  return std::vector<std::byte>(begin, begin + text.size());
}

using TableFiles = std::map<std::string, std::string, std::less<>>;

// The shipped tables as data files by file name, read once for the whole run.
const TableFiles& ShippedTables() {
  static const TableFiles tables = [] {
    TableFiles files;
    const std::filesystem::path folder =
        std::filesystem::path(SWEETFALL_SOURCE_DIR) / "content" / "tables";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".txt") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      files[sweetfall::MyData::GameDataFileName(entry.path().stem().string())] =
          sf::nrbf::WritePayload(text.str());
    }
    return files;
  }();
  return tables;
}

// A data folder held in memory: the shipped tables and the fuzz input as level 7.
class FuzzData final : public sweetfall::MyData {
 public:
  explicit FuzzData(std::string levelContainer)
      : MyData("/fuzz-data"), level_(std::move(levelContainer)) {}

  std::vector<std::byte> loadDataFromAndroid(std::string_view folder,
                                             std::string_view file) const override {
    if (folder == kTableFolder) {
      if (const auto table = ShippedTables().find(file); table != ShippedTables().end()) {
        return Bytes(table->second);
      }
    }
    if (folder == kLevelFolder && file == "qmbLevel_7.data") return Bytes(level_);
    throw sf::DataError(std::string(file), "no such file in the fuzz data");
  }

 private:
  std::string level_;
};

void ReadEveryCell(const sweetfall::LevelManager& manager) {
  const sweetfall::Size size = manager.GetSize();
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      manager.GetfloorKey_0(row, column);
      manager.GetTopKey_0(row, column);
      manager.GetDownKey_0(row, column);
      manager.GetCollectKey_0(row, column);
      manager.GetPortalKey_0(row, column);
      manager.GetObjKey_0(row, column);
      try {
        manager.GetObjKey_1(row, column);
        manager.GetObjKey_2(row, column);
        manager.GetObjKey_3(row, column);
      } catch (const sf::DataError&) {
        // A cell with fewer parts: reported, not a crash.
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string container;
  try {
    container =
        sf::nrbf::WritePayload(std::string_view(reinterpret_cast<const char*>(bytes), size));
  } catch (const std::invalid_argument&) {
    return 0;  // not UTF-8: no data file can carry it
  } catch (const std::length_error&) {
    return 0;
  }

  const FuzzData data(std::move(container));
  sf::Log log;
  sweetfall::ConfigTables tables(data, log);
  sf::MemoryPrefsStore store;
  const sf::SettableWallClock clock;
  sweetfall::UserData user(store, clock, log);
  sweetfall::RunState run;
  run.SetLevel(kLevel);
  sf::Random random(7);
  sweetfall::LevelManager manager(tables, data, user, run, random, log);
  try {
    manager.Init();
  } catch (const sf::DataError&) {
    return 0;
  }
  ReadEveryCell(manager);
  for (int type = 0; type <= 9; ++type) {
    run.levelsType = static_cast<sweetfall::LevelsType>(type);
    manager.GetTotalDownAffectTargetCount();
    manager.GetTargetCount();
  }
  return 0;
}
