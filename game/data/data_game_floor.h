/*
 * Describes a six-column table read by row key, where a text lookup on an unknown key throws
 * sf::DataError and a failed number lookup logs an error and gives 0.
 */
#pragma once
// The floor table: cell floors and their "Y" flags.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataGameFloorType {
  key = 0,
  name = 1,
  resType = 2,
  iseffect = 3,
  isnull = 4,
  ismovedown = 5,
};

struct DataGameFloorTraits {
  using Column = DataGameFloorType;
  static constexpr std::string_view kName = "DataGameFloor";
  static constexpr std::array<std::string_view, 6> kColumns{"key",      "name",   "resType",
                                                            "iseffect", "isnull", "ismovedown"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  // A flag cell holding "Y" is text to compare, not a number: read through GetKeyAndType_Int it
  // would log an error and give 0.
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  // The row and column are left out of the line, so the log shows that a lookup failed but not
  // which one.
  static std::string IntErrorLine(std::string_view, std::string_view) {
    return std::string(kIntErrorPrefix);
  }
};
static_assert(DataGameFloorTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameFloorType::ismovedown) + 1);

class DataGameFloor final : public ConfigTable<DataGameFloorTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
