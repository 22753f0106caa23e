#pragma once
// Booster prices: per reward kind ("Reward00", ...), the coin price of the first, second and
// third purchase offer.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataPropsCoinType {
  Key = 0,
  _1 = 1,
  _2 = 2,
  _3 = 3,
};

struct DataPropsCoinTraits {
  using Column = DataPropsCoinType;
  static constexpr std::string_view kName = "DataPropsCoin";
  static constexpr std::array<std::string_view, 4> kColumns{"Key", "_1", "_2", "_3"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = true;
};
static_assert(DataPropsCoinTraits::kColumns.size() ==
              static_cast<std::size_t>(DataPropsCoinType::_3) + 1);

class DataPropsCoin final : public ConfigTable<DataPropsCoinTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
