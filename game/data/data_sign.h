/*
 * Describes the sign-in table to ConfigTable through a traits type; the class itself adds nothing
 * but the inherited constructors.
 */
#pragma once
// The daily sign-in table: the reward of each calendar day.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataSignType {
  Key = 0,
  RewardId = 1,
  RewardCount = 2,
  AdsCount = 3,
};

struct DataSignTraits {
  using Column = DataSignType;
  static constexpr std::string_view kName = "DataSign";
  static constexpr std::array<std::string_view, 4> kColumns{"Key", "RewardId", "RewardCount",
                                                            "AdsCount"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::None;
  static constexpr bool kLogsText = true;
};
// Ties the name list to the last enumerator: AdsCount is 3, so kColumns must hold 4 names. Only
// the counts are compared, so two swapped names would still compile.
static_assert(DataSignTraits::kColumns.size() ==
              static_cast<std::size_t>(DataSignType::AdsCount) + 1);

class DataSign final : public ConfigTable<DataSignTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
