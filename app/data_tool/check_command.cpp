// check DIR [--all]: loads every table and every level below a data folder the way the game
// does, and checks that every key a level names has a row in its table.

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/data_tool/commands.h"
#include "app/data_tool/data_folder_check.h"

namespace sweetfall::data_tool {
namespace {

struct CheckOptions {
  std::filesystem::path folder;
  bool all = false;
};

void Check(const CheckOptions& options) {
  DataFolderCheck check(options.folder,
                        options.all ? ErrorMode::ReportAll : ErrorMode::StopAtFirst);
  const CheckSummary summary = check.Run([](const std::string& line) { fmt::print("{}\n", line); });
  if (!summary.errors.empty()) {
    for (const std::string& error : summary.errors) fmt::print(stderr, "error: {}\n", error);
    throw std::runtime_error(fmt::format("{}: {} error{} found", options.folder.string(),
                                         summary.errors.size(),
                                         summary.errors.size() == 1 ? "" : "s"));
  }
  fmt::print("ok: {} tables and {} levels\n", summary.tables, summary.levels);
}

}  // namespace

void AddCheckCommand(CLI::App& app) {
  auto options = std::make_shared<CheckOptions>();
  CLI::App* check = app.add_subcommand(
      "check", "Load every table and level below a data folder as the game does");
  check->add_option("DIR", options->folder, "The data folder (holds qmb2021GameData)")->required();
  check->add_flag("--all", options->all, "Report every error instead of stopping at the first");
  check->callback([options] { Check(*options); });
}

}  // namespace sweetfall::data_tool
