// sweetfall-data: packs table texts and level sources into the game's data files, unpacks
// them again, and checks a whole data folder.

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/data_tool/commands.h"

namespace {

// Exit statuses: 1 for a failed action (bad input, unwritable output), 2 for a wrong command line.
constexpr int kActionFailed = 1;
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Packs, unpacks and checks Sweetfall data files.", "sweetfall-data"};
  app.require_subcommand(1);

  sweetfall::data_tool::AddPackCommand(app);
  sweetfall::data_tool::AddUnpackCommand(app);
  sweetfall::data_tool::AddCheckCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the usage message, or the help text for --help (status 0).
    return app.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall-data: {}\n", error.what());
    return kActionFailed;
  }
  return 0;
}
