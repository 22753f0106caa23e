/*
 * Reads a report line by line, parsing each as JSON by itself, so the first bad line ends the read
 * with an error that names its place.
 */
#include "app/sim/balance_report_file.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace sweetfall::sim {

std::vector<ReportLine> ReadReportLevels(const std::filesystem::path& report) {
  std::ifstream in(report);
  if (!in) throw std::invalid_argument("cannot read " + report.string());
  std::vector<ReportLine> levels;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    Json line;
    try {
      // An empty line is not JSON either and is refused here.
      line = Json::parse(text);
    } catch (const Json::exception& error) {
      throw std::invalid_argument(fmt::format("{}:{}: {}", report.string(), number, error.what()));
    }
    // Skipped lines still advance the number, so later entries keep their true place.
    if (line.contains("summary")) continue;
    if (!line.contains("level") || !line["level"].is_number_integer()) {
      throw std::invalid_argument(fmt::format("{}:{}: no level", report.string(), number));
    }
    levels.push_back(ReportLine{number, std::move(line)});
  }
  return levels;
}

}  // namespace sweetfall::sim
