#pragma once
// The subcommands of sweetfall-data. Each lives in its own <name>_command.cpp and adds itself,
// its arguments and its action to the tool's CLI11 app; main() calls every Add...Command once.
// An action reports failure by throwing: main prints the message and exits with status 1.

namespace CLI {
class App;
}  // namespace CLI

namespace sweetfall::data_tool {

// pack IN OUT: wraps the UTF-8 text of IN in a data-file container written to OUT.
void AddPackCommand(CLI::App& app);

// unpack IN [OUT]: writes the payload of the container IN to OUT, or to standard output.
void AddUnpackCommand(CLI::App& app);

// check DIR [--all]: loads every table and level below a data folder as the game does; fails on
// the first error, or reports every error with --all.
void AddCheckCommand(CLI::App& app);

}  // namespace sweetfall::data_tool
