#include "app/data_tool/data_folder_check.h"

#include <algorithm>
#include <map>
#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/data/all_tables.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"
#include "game/profile/user_data.h"
#include "game/run_state.h"

namespace sweetfall::data_tool {
namespace {

constexpr std::string_view kLevelPrefix = "qmbLevel_";
constexpr std::string_view kLevelSuffix = ".data";
constexpr int kHighestOwnLevel = 1450;  // higher numbers are mapped onto other levels' files

// Thrown to end the run at the first error in StopAtFirst mode.
struct StopChecking {};

class Run {
 public:
  Run(const std::filesystem::path& folder, ErrorMode mode,
      const std::function<void(const std::string&)>& report)
      : mode_(mode), report_(report), data_(folder), tables_(data_, log_) {}

  CheckSummary Go() {
    try {
      CheckTables();
      CheckLevels();
    } catch (const StopChecking&) {
    }
    return std::move(summary_);
  }

 private:
  void Fail(std::string error) {
    // A broken table fails every level that reads it: report it once.
    if (std::find(summary_.errors.begin(), summary_.errors.end(), error) == summary_.errors.end()) {
      summary_.errors.push_back(std::move(error));
    }
    if (mode_ == ErrorMode::StopAtFirst) throw StopChecking{};
  }

  template <class Table>
  void CheckTable() {
    try {
      const Table& table = tables_.Instance<Table>();
      ++summary_.tables;
      report_(fmt::format("table {}: {} rows", Table::kName, table.dDataObj().size()));
    } catch (const sf::DataError& error) {
      Fail(error.what());
    }
  }

  void CheckTables() {
    AllConfigTables::ForEach([this]<class Table>() { CheckTable<Table>(); });
  }

  std::vector<int> LevelNumbers() {
    std::vector<int> numbers;
    const std::filesystem::path folder = data_.root() / MyData::kLevelFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
      Fail(fmt::format("{}: the level folder is missing", folder.string()));
      return numbers;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      std::string_view text = name;
      int number = 0;
      const bool named = text.starts_with(kLevelPrefix) && text.ends_with(kLevelSuffix);
      if (named) {
        text = text.substr(kLevelPrefix.size(), text.size() - kLevelPrefix.size() - kLevelSuffix.size());
      }
      const auto [end, parsed] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (!named || parsed != std::errc{} || end != text.data() + text.size() || number < 1) {
        Fail(fmt::format("{}: not a level file name (expected {}<number>{})",
                         entry.path().string(), kLevelPrefix, kLevelSuffix));
        continue;
      }
      if (number > kHighestOwnLevel) {
        Fail(fmt::format("{}: levels above {} are never loaded from their own file",
                         entry.path().string(), kHighestOwnLevel));
        continue;
      }
      numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  void CheckLevels() {
    for (const int number : LevelNumbers()) CheckLevel(number);
  }

  void CheckLevel(int number) {
    const std::string file = MyData::LevelFileName(std::to_string(number));
    sf::MemoryPrefsStore prefs;
    const sf::SettableWallClock clock;
    UserData user(prefs, clock, log_);
    RunState run;
    run.SetLevel(number);
    sf::Random random(1);
    LevelManager level(tables_, data_, user, run, random, log_);
    try {
      level.Init();
    } catch (const sf::DataError& error) {
      Fail(error.what());
      return;
    }
    const std::size_t errorsBefore = summary_.errors.size();
    CheckKeys(level, file);
    CheckUnique(level, static_cast<int>(run.levelsType), number, file);
    if (summary_.errors.size() != errorsBefore) return;
    ++summary_.levels;
    report_(fmt::format("level {}: {} x {}, goal type {} ({} \"{}\"), {} moves", number,
                        level.GribVisibleSize.width, level.GribVisibleSize.height,
                        static_cast<int>(run.levelsType), level.ObjTarget_Queue.value,
                        level.ObjTarget_Queue.key, level.moveStep));
  }

  // Two levels that play the same (moves, goal, colours and every layer; the name and star
  // scores aside) are one level shipped twice.
  void CheckUnique(const LevelManager& level, int goalType, int number, const std::string& file) {
    std::string play = fmt::format("{} {} {} {} {}x{}|", level.moveStep,
                                   goalType, level.ObjTarget_Queue.key,
                                   level.ObjTarget_Queue.value, level.GribVisibleSize.width,
                                   level.GribVisibleSize.height);
    for (const LevelObject& colour : level.gemSpawnChance) play += colour.key + ',';
    for (const LayerGrid* layer : {&level.floor, &level.top, &level.down, &level.obj,
                                   &level.collect, &level.chuansong}) {
      for (int row = 0; row < layer->rows(); ++row) {
        for (int column = 0; column < layer->columns(); ++column) play += layer->at(row, column) + ' ';
      }
      play += '|';
    }
    const auto [first, added] = levelsByPlay_.emplace(std::move(play), number);
    if (!added) Fail(fmt::format("{}: plays exactly as level {}", file, first->second));
  }

  template <class Table>
  bool HasRow(std::string_view key) {
    return tables_.Instance<Table>().dDataObj().Find(key) != nullptr;
  }

  template <class Table>
  void RequireRow(std::string_view key, const std::string& file, std::string_view layer, int row,
                  int column) {
    if (!HasRow<Table>(key)) {
      Fail(fmt::format("{}: {} cell [{}, {}] names \"{}\", which has no row in {}", file, layer,
                       row, column, key, Table::kName));
    }
  }

  // For the layers where "N" means that the cell holds nothing.
  template <class Table>
  void RequireRowUnlessEmpty(const LayerGrid& layer, const std::string& file,
                             std::string_view name, int row, int column) {
    const std::string_view key = CellKey(layer.at(row, column));
    if (key != kEmptyCellKey) RequireRow<Table>(key, file, name, row, column);
  }

  void CheckKeys(const LevelManager& level, const std::string& file) {
    for (const LevelObject& colour : level.gemSpawnChance) {
      if (!HasRow<DataGameObj>(colour.key)) {
        Fail(fmt::format("{}: spawn colour \"{}\" has no row in DataGameObj", file, colour.key));
      }
    }
    const int rows = level.GribVisibleSize.height;
    const int columns = level.GribVisibleSize.width;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        CheckCell(level, file, row, column);
      }
    }
  }

  void CheckCell(const LevelManager& level, const std::string& file, int row, int column) {
    RequireRow<DataGameFloor>(CellKey(level.floor.at(row, column)), file, "floor", row, column);
    RequireRowUnlessEmpty<DataGameTop>(level.top, file, "top", row, column);
    RequireRowUnlessEmpty<DataGameDown>(level.down, file, "down", row, column);
    RequireRowUnlessEmpty<DataGameCollect>(level.collect, file, "collect", row, column);

    const std::string& obj = level.obj.at(row, column);
    const std::optional<std::string_view> alternative = CellPart(obj, 3);
    if (!alternative) {
      Fail(fmt::format("{}: obj cell [{}, {}] \"{}\" needs four parts (key#param#special#alt)",
                       file, row, column, obj));
      return;
    }
    const std::string_view key = CellKey(obj);
    if (key != "@") RequireRow<DataGameObj>(key, file, "obj", row, column);
    if (*alternative != "@" && *alternative != "G" && !alternative->empty()) {
      RequireRow<DataGameObj>(*alternative, file, "obj (part 3)", row, column);
    }

    const std::string& portal = level.chuansong.at(row, column);
    if (portal.find_first_of("AB") != std::string::npos) {
      const std::optional<std::string_view> pair = CellPart(portal, 1);
      int number = 0;
      const bool isNumber =
          pair && std::from_chars(pair->data(), pair->data() + pair->size(), number).ec == std::errc{};
      if (!isNumber) {
        Fail(fmt::format("{}: portal cell [{}, {}] \"{}\" has no pair number", file, row, column,
                         portal));
      }
    }
  }

  ErrorMode mode_;
  const std::function<void(const std::string&)>& report_;
  sf::Log log_;
  MyData data_;
  ConfigTables tables_;
  CheckSummary summary_;
  std::map<std::string, int> levelsByPlay_;
};

}  // namespace

DataFolderCheck::DataFolderCheck(std::filesystem::path folder, ErrorMode mode)
    : folder_(std::move(folder)), mode_(mode) {}

CheckSummary DataFolderCheck::Run(const std::function<void(const std::string&)>& report) {
  return sweetfall::data_tool::Run(folder_, mode_, report).Go();
}

}  // namespace sweetfall::data_tool
