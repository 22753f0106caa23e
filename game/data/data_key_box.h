#pragma once
// The key box's rewards: per slot (Pos), the rewards it can hold and their weights.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/box_table.h"

namespace sweetfall {

enum class DataKeyBoxType {
  Key = 0,
  Pos = 1,
  Name = 2,
  Reward = 3,
  Number = 4,
  Weight = 5,
};

struct DataKeyBoxTraits {
  using Column = DataKeyBoxType;
  static constexpr std::string_view kName = "DataKeyBox";
  static constexpr std::array<std::string_view, 6> kColumns{"Key",    "Pos",    "Name",
                                                            "Reward", "Number", "Weight"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = true;
};
static_assert(DataKeyBoxTraits::kColumns.size() ==
              static_cast<std::size_t>(DataKeyBoxType::Weight) + 1);

class DataKeyBox final : public BoxTable<DataKeyBoxTraits> {
 public:
  using BoxTable::BoxTable;
};

}  // namespace sweetfall
