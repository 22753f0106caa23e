// unpack IN [OUT]: shows what a data file holds, byte for byte.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include <CLI/CLI.hpp>

#include "app/data_tool/commands.h"
#include "app/data_tool/file_io.h"
#include "engine/nrbf/nrbf.h"

namespace sweetfall::data_tool {
namespace {

struct UnpackOptions {
  std::filesystem::path input;
  std::filesystem::path output;  // empty: standard output
};

void Unpack(const UnpackOptions& options) {
  const std::string container = ReadFileBytes(options.input, sf::nrbf::kMaxContainerBytes);
  // The span is only a view of container, which must stay alive during the call. Decoding comes
  // before any output is opened, so a container refused with an exception leaves an existing OUT
  // file as it was.
  const std::string payload =
      sf::nrbf::ReadPayload(std::as_bytes(std::span(container)), options.input.string());
  if (options.output.empty()) {
    WriteToStdout(payload);
  } else {
    WriteFileAtomically(options.output, payload);
  }
}

}  // namespace

void AddUnpackCommand(CLI::App& app) {
  // CLI11 keeps references to these fields and fills them while parsing, after this function has
  // returned. The callback's copy of the shared pointer keeps them alive until then.
  auto options = std::make_shared<UnpackOptions>();
  CLI::App* unpack = app.add_subcommand("unpack", "Write the text held in a data file");
  unpack->add_option("IN", options->input, "Data file to read")->required();
  unpack->add_option("OUT", options->output, "File to write (standard output when omitted)");
  unpack->callback([options] { Unpack(*options); });
}

}  // namespace sweetfall::data_tool
