/*
 * Describes an eight-column table. An absent key stops a text lookup with sf::DataError, but a
 * number lookup carries on with 0 after logging which row and column failed.
 */
#pragma once
// The down layer table: layers lying under pieces, how pieces affect them, their next stage.

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

// The values index a parsed row directly, so their order must follow the columns of the data file
// as well as the names in kColumns.
enum class DataGameDownType {
  key = 0,
  type = 1,
  s_ResName = 2,
  b_RemoveByObj = 3,
  b_AffectByObj = 4,
  s_NextLevelKey = 5,
  s_Anim = 6,
  s_SoundName = 7,
};

struct DataGameDownTraits {
  using Column = DataGameDownType;
  static constexpr std::string_view kName = "DataGameDown";
  static constexpr std::array<std::string_view, 8> kColumns{
      "key",           "type",           "s_ResName", "b_RemoveByObj",
      "b_AffectByObj", "s_NextLevelKey", "s_Anim",    "s_SoundName"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  // Three spaces part the prefix from the id and four part the id from the column name.
  static std::string IntErrorLine(std::string_view id, std::string_view column) {
    return fmt::format("{}   {}    {}", kIntErrorPrefix, id, column);
  }
};
static_assert(DataGameDownTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameDownType::s_SoundName) + 1);

class DataGameDown final : public ConfigTable<DataGameDownTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
