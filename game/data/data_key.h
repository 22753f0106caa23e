#pragma once
// The key table: OutKey is the text a key stands for (for example the field names of level files).

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataKeyType {
  Key = 0,
  OutKey = 1,
};

struct DataKeyTraits {
  using Column = DataKeyType;
  static constexpr std::string_view kName = "DataKey";
  static constexpr std::array<std::string_view, 2> kColumns{"Key", "OutKey"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = false;
};
static_assert(DataKeyTraits::kColumns.size() == static_cast<std::size_t>(DataKeyType::OutKey) + 1);

class DataKey final : public ConfigTable<DataKeyTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
