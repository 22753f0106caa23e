#pragma once
// The level box's rewards: per slot (Pos), the rewards it can hold and their weights.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/box_table.h"

namespace sweetfall {

enum class DataLevelBoxType {
  Key = 0,
  Pos = 1,
  Name = 2,
  Reward = 3,
  Number = 4,
  Weight = 5,
};

struct DataLevelBoxTraits {
  using Column = DataLevelBoxType;
  static constexpr std::string_view kName = "DataLevelBox";
  static constexpr std::array<std::string_view, 6> kColumns{"Key",    "Pos",    "Name",
                                                            "Reward", "Number", "Weight"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = true;
};
static_assert(DataLevelBoxTraits::kColumns.size() ==
              static_cast<std::size_t>(DataLevelBoxType::Weight) + 1);

class DataLevelBox final : public BoxTable<DataLevelBoxTraits> {
 public:
  using BoxTable::BoxTable;
};

}  // namespace sweetfall
