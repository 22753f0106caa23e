// sweetfall-curve: draws a balance report of `sweetfall-sim balance` or `balance-merge` as
// pictures: the win rate per level against its band. A tool of its own so the simulator does not
// load a drawing library (and, through it, the X11 client libraries) on every start.

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/command_line.h"
#include "app/curve/curve_png.h"
#include "app/sim/balance_report_file.h"

namespace {

namespace fs = std::filesystem;
using sweetfall::sim::Json;

constexpr int kExitUsage = 2;
constexpr int kExitError = 1;

struct LevelRange {
  int first = 0, last = 0;
};

void Draw(const fs::path& report, const fs::path& png, const std::optional<LevelRange>& zoom) {
  std::vector<Json> levels;
  for (sweetfall::sim::ReportLine& line : sweetfall::sim::ReadReportLevels(report)) {
    levels.push_back(std::move(line.level));
  }
  if (levels.empty()) throw std::invalid_argument(report.string() + ": no level lines");
  const auto [lowest, highest] = std::minmax_element(
      levels.begin(), levels.end(),
      [](const Json& a, const Json& b) { return a["level"].get<int>() < b["level"].get<int>(); });
  try {
    sweetfall::curve::DrawCurvePng(levels, (*lowest)["level"].get<int>(),
                                   (*highest)["level"].get<int>(), png);
    if (zoom) {
      fs::path zoomed = png;
      zoomed.replace_extension();
      zoomed += fmt::format("-{}-{}.png", zoom->first, zoom->last);
      sweetfall::curve::DrawCurvePng(levels, zoom->first, zoom->last, zoomed);
    }
  } catch (const Json::exception& error) {
    throw std::invalid_argument(report.string() + ": not a balance report (" + error.what() + ")");
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws a balance report's win rates against their bands.", "sweetfall-curve"};
  fs::path report;
  fs::path png;
  std::optional<std::string> zoom;  // "A-B"
  app.add_option("report", report, "Balance report (JSON lines)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--png", png, "Picture of the curve over the report's levels")->required();
  app.add_option("--zoom", zoom, "A-B: a second picture of these levels, beside the first");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kExitUsage;
  }
  std::optional<LevelRange> zoomed;
  if (zoom) {
    try {
      zoomed.emplace();
      sweetfall::app::ParseLevelRange("--zoom", *zoom, zoomed->first, zoomed->last);
    } catch (const std::invalid_argument& error) {
      fmt::print(stderr, "sweetfall-curve: {}\n", error.what());
      return kExitUsage;
    }
  }
  int exitCode = 0;
  try {
    Draw(report, png, zoomed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall-curve: {}\n", error.what());
    exitCode = kExitError;
  }
  // Frees cairo's font caches and fontconfig's configuration, which a leak checker would
  // otherwise report at exit.
  cairo_debug_reset_static_data();
  FcFini();
  return exitCode;
}
