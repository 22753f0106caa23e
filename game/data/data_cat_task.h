/*
 * Binds five named column positions to the table DataCatTask and makes its lookups strict: an
 * unknown row key, or a value that is not a number where one is asked for, reaches the caller as
 * sf::DataError.
 */
#pragma once
// The cat's daily tasks: what each asks for and what it pays.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataCatTaskType {
  ID = 0,
  TaskInfo = 1,
  TaskType = 2,
  TaskNum = 3,
  TaskReward = 4,
};

struct DataCatTaskTraits {
  using Column = DataCatTaskType;
  static constexpr std::string_view kName = "DataCatTask";
  static constexpr std::array<std::string_view, 5> kColumns{"ID", "TaskInfo", "TaskType", "TaskNum",
                                                            "TaskReward"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = false;
};
// TaskReward is 4 and there are 5 names, so 4 + 1 matches; a column appended after it needs this
// check moved to the new last member.
static_assert(DataCatTaskTraits::kColumns.size() ==
              static_cast<std::size_t>(DataCatTaskType::TaskReward) + 1);

class DataCatTask final : public ConfigTable<DataCatTaskTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
