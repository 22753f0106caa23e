#pragma once
// Loads a data folder the way the game does: every configuration table through ConfigTables,
// every level file through LevelManager, whose level check (game/level/level_check.h) is the
// game's own, so a level passes here exactly when the game plays it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sweetfall::data_tool {

enum class ErrorMode { StopAtFirst, ReportAll };

struct CheckSummary {
  int tables = 0;  // tables loaded
  int levels = 0;  // levels loaded
  std::vector<std::string> errors;
};

class DataFolderCheck {
 public:
  DataFolderCheck(std::filesystem::path folder, ErrorMode mode);

  // Runs every check; `report` receives one line per table and level loaded.
  CheckSummary Run(const std::function<void(const std::string&)>& report);

 private:
  std::filesystem::path folder_;
  ErrorMode mode_;
};

}  // namespace sweetfall::data_tool
