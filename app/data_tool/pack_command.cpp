// pack IN OUT: the build step that turns a table text or level source into a data file.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "app/data_tool/commands.h"
#include "app/data_tool/file_io.h"
#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/utf8.h"

namespace sweetfall::data_tool {
namespace {

struct PackOptions {
  std::filesystem::path input;
  std::filesystem::path output;
};

void Pack(const PackOptions& options) {
  const std::string source = options.input.string();
  // The bytes are taken exactly as they are: no newline conversion, no BOM handling.
  const std::string text = ReadFileBytes(options.input, sf::nrbf::kMaxContainerBytes);
  if (const auto fault = sf::nrbf::FindUtf8Fault(text)) {
    throw sf::DataError(source, "expected UTF-8 text, found " + fault->description, fault->offset);
  }
  std::string container;
  try {
    container = sf::nrbf::WritePayload(text);
  } catch (const std::length_error& error) {
    throw sf::DataError(source, error.what());
  }
  WriteFileAtomically(options.output, container);
}

}  // namespace

void AddPackCommand(CLI::App& app) {
  auto options = std::make_shared<PackOptions>();
  CLI::App* pack = app.add_subcommand("pack", "Wrap a UTF-8 text file in a data-file container");
  pack->add_option("IN", options->input, "Table text or level JSON to pack")->required();
  pack->add_option("OUT", options->output, "Data file to write (parent folders are created)")
      ->required();
  pack->callback([options] { Pack(*options); });
}

}  // namespace sweetfall::data_tool
