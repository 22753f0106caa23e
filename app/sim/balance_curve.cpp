/*
 * Reads a text curve of fields separated by bars and works out the band of rates for a level.
 * Points give a base rate by level number, joined by straight lines; an optional offset for the
 * level's place in its ten shifts it, and the half width spreads it into a band.
 */
#include "app/sim/balance_curve.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace sweetfall::sim {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  // A trailing bar adds no empty field, so "point|5|" has two fields and is refused by Read.
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  return fields;
}

double Rate(const std::string& text) {
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  // Negative values are let through because an offset may lower the rate.
  if (used != text.size() || value < -1.0 || value > 1.0) throw std::invalid_argument("not a rate");
  return value;
}

}  // namespace

BalanceCurve BalanceCurve::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument(fmt::format("cannot read the curve {}", file.string()));
  BalanceCurve curve;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Skipped lines still advance the number, so errors name the file's real line.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    try {
      if (fields.size() == 2 && fields[0] == "band") {
        curve.halfWidth_ = Rate(fields[1]);
      } else if (fields.size() == 3 && fields[0] == "point") {
        curve.points_[std::stoi(fields[1])] = Rate(fields[2]);
      } else if (fields.size() == 3 && fields[0] == "ten") {
        const int place = std::stoi(fields[1]);
        if (place < 1 || place > 10) throw std::invalid_argument("a place in ten is 1 to 10");
        // Place 10 is stored under 0, where BandOf looks for levels 10, 20 and 30.
        curve.tens_[place % 10] = Rate(fields[2]);
      } else {
        throw std::invalid_argument("expected band|H, point|N|R or ten|K|D");
      }
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
  // BandOf reads the first point unconditionally, so a curve needs at least one.
  if (curve.points_.empty()) {
    throw std::invalid_argument(fmt::format("{}: the curve has no point", file.string()));
  }
  return curve;
}

Band BalanceCurve::BandOf(int level) const {
  double base = points_.begin()->second;
  const auto after = points_.lower_bound(level);
  // Levels outside the points take the nearest end's rate.
  if (after == points_.end()) {
    base = points_.rbegin()->second;
  } else if (after->first == level || after == points_.begin()) {
    base = after->second;
  } else {
    const auto before = std::prev(after);
    // With 0.8 at level 10 and 0.6 at 20, level 15 gives t = 0.5 and a base of 0.7. The cast
    // avoids integer division.
    const double t = static_cast<double>(level - before->first) / (after->first - before->first);
    base = before->second + t * (after->second - before->second);
  }
  const auto ten = tens_.find(level % 10);
  const double target = std::clamp(base + (ten == tens_.end() ? 0.0 : ten->second), 0.05, 1.0);
  return {target, std::max(0.0, target - halfWidth_), std::min(1.0, target + halfWidth_)};
}

}  // namespace sweetfall::sim
