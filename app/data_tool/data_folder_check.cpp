/*
 * Loads a data folder's tables and then its levels, turning failures into messages in one summary.
 * Every level gets a fresh profile and run state but shares the loaded tables, so an error in a
 * table can come up again with each level. Failures go through Fail, which either returns so the
 * run can continue or throws StopChecking, caught in Go. What passes is counted and reported line
 * by line as it happens.
 */
#include "app/data_tool/data_folder_check.h"

#include <algorithm>
#include <charconv>
#include <map>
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
#include "game/level/level_check.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"

namespace sweetfall::data_tool {
namespace {

constexpr std::string_view kLevelPrefix = "qmbLevel_";
constexpr std::string_view kLevelSuffix = ".data";
constexpr int kHighestOwnLevel = 1450;  // higher numbers are mapped onto other levels' files

// Thrown to end the run at the first error in StopAtFirst mode.
struct StopChecking {};

// Serves for one Go, which moves the summary out. It keeps only a reference to the report
// callback, so the callback must outlive it.
class Run {
 public:
  Run(const std::filesystem::path& folder, ErrorMode mode,
      const std::function<void(const std::string&)>& report)
      : mode_(mode), report_(report), data_(folder), tables_(data_, log_) {}

  CheckSummary Go() {
    try {
      // Fail stores the error before it throws, so a stopped run still returns that error along
      // with the counts reached so far.
      CheckTables();
      CheckLevels();
    } catch (const StopChecking&) {
    }
    return std::move(summary_);
  }

 private:
  // Returns only in ReportAll mode. Callers therefore need their own return or continue after it,
  // or they would go on with the bad item.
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
      // The count and the report come after this call, so a table that throws DataError is not
      // counted.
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
        // The prefix and suffix cannot overlap, as one ends in '_' and the other starts with '.',
        // so the length never drops below zero. "qmbLevel_12.data" has 16 characters, and 16 - 9 -
        // 5 leaves the 2 of "12".
        text = text.substr(kLevelPrefix.size(),
                           text.size() - kLevelPrefix.size() - kLevelSuffix.size());
      }
      const auto [end, parsed] = std::from_chars(text.data(), text.data() + text.size(), number);
      // An empty number sets parsed, "12x" stops before the end, and "-3", which from_chars
      // accepts, falls to the test for less than 1.
      if (!named || parsed != std::errc{} || end != text.data() + text.size() || number < 1) {
        Fail(fmt::format("{}: not a level file name (expected {}<number>{})", entry.path().string(),
                         kLevelPrefix, kLevelSuffix));
        continue;
      }
      if (number > kHighestOwnLevel) {
        Fail(fmt::format("{}: levels above {} are never loaded from their own file",
                         entry.path().string(), kHighestOwnLevel));
        continue;
      }
      numbers.push_back(number);
    }
    // Directory order is unspecified. Sorting makes the output repeatable and lets the lowest
    // number count as the original when levels play the same.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  void CheckLevels() {
    for (const int number : LevelNumbers()) CheckLevel(number);
  }

  void CheckLevel(int number) {
    sf::MemoryPrefsStore prefs;
    const sf::SettableWallClock clock;
    UserData user(prefs, clock, log_);
    RunState run;
    // LevelManager learns the number only through run, so it has to be set before Init.
    run.SetLevel(number);
    // A fixed seed, renewed for each level, keeps the result independent of the levels checked
    // before it.
    sf::Random random(1);
    LevelManager level(tables_, data_, user, run, random, log_);
    try {
      level.Init();
    } catch (const LevelCheckError& error) {
      // One exception can carry several problems. Each becomes an error of its own, though in
      // StopAtFirst mode the first one ends the run.
      for (const std::string& problem : error.problems()) {
        Fail(fmt::format("{}: {}", error.source(), problem));
      }
      return;
    } catch (const sf::DataError& error) {
      Fail(error.what());
      return;
    }
    if (!IsUnique(level, static_cast<int>(run.levelsType), number)) return;
    ++summary_.levels;
    report_(fmt::format("level {}: {} x {}, goal type {} ({} \"{}\"), {} moves", number,
                        level.GribVisibleSize.width, level.GribVisibleSize.height,
                        static_cast<int>(run.levelsType), level.ObjTarget_Queue.value,
                        level.ObjTarget_Queue.key, level.moveStep));
  }

  // Two levels that play the same (moves, goal, colours and every layer; the name and star
  // scores aside) are one level shipped twice: the second fails.
  bool IsUnique(const LevelManager& level, int goalType, int number) {
    // Builds a text key from everything that affects play. The separators keep neighbouring
    // numbers apart: 20 moves with goal type 1 start "20 1", which 2 and 01 could not produce.
    std::string play = fmt::format("{} {} {} {} {}x{}|", level.moveStep, goalType,
                                   level.ObjTarget_Queue.key, level.ObjTarget_Queue.value,
                                   level.GribVisibleSize.width, level.GribVisibleSize.height);
    for (const LevelObject& colour : level.gemSpawnChance) play += colour.key + ',';
    for (const LayerGrid* layer :
         {&level.floor, &level.top, &level.down, &level.obj, &level.collect, &level.chuansong}) {
      for (int row = 0; row < layer->rows(); ++row) {
        for (int column = 0; column < layer->columns(); ++column)
          play += layer->at(row, column) + ' ';
      }
      play += '|';
    }
    // emplace leaves an existing entry alone, so a third copy is also reported against the first
    // level, not the second.
    const auto [first, added] = levelsByPlay_.emplace(std::move(play), number);
    if (added) return true;
    Fail(fmt::format("{}: plays exactly as level {}", MyData::LevelFileName(std::to_string(number)),
                     first->second));
    return false;
  }

  ErrorMode mode_;
  const std::function<void(const std::string&)>& report_;
  // Members are built in this order, and tables_ is constructed from data_ and log_, so both must
  // stay declared above it.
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
  // The qualified name is needed because plain Run means this member function here, not the class.
  return sweetfall::data_tool::Run(folder_, mode_, report).Go();
}

}  // namespace sweetfall::data_tool
