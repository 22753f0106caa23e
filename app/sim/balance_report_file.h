#pragma once
// A balance report read back from its file: the level lines in file order (the summary line is
// left out), each with its line number so a complaint can say where.

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace sweetfall::sim {

using Json = nlohmann::ordered_json;

struct ReportLine {
  int number = 0;  // from 1
  Json level;
};

// Throws std::invalid_argument "FILE:LINE: ..." for a line that is not JSON or has no level,
// and "cannot read FILE" when the file cannot be opened.
std::vector<ReportLine> ReadReportLevels(const std::filesystem::path& report);

}  // namespace sweetfall::sim
