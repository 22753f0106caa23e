/*
 * Describes a five-column table whose two lookups treat an unknown key differently: GetKeyAndType
 * throws sf::DataError, while GetKeyAndType_Int logs an error line and returns 0.
 */
#pragma once
// The collectible table: collectibles, the cells they cover and their direction.

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataGameCollectType {
  key = 0,
  type = 1,
  i_Num = 2,
  i_Direction = 3,
  s_SoundName = 4,
};

struct DataGameCollectTraits {
  using Column = DataGameCollectType;
  static constexpr std::string_view kName = "DataGameCollect";
  static constexpr std::array<std::string_view, 5> kColumns{"key", "type", "i_Num", "i_Direction",
                                                            "s_SoundName"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  // A returned 0 can be a real 0 in the table or a failed lookup; only the log tells them apart.
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  // No space follows the prefix: for id "A1" and column "i_Num" the line ends with "A1 i_Num"
  // directly after it.
  static std::string IntErrorLine(std::string_view id, std::string_view column) {
    return fmt::format("{}{} {}", kIntErrorPrefix, id, column);
  }
};
static_assert(DataGameCollectTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameCollectType::s_SoundName) + 1);

class DataGameCollect final : public ConfigTable<DataGameCollectTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
