#pragma once
// The level box's rewards: per slot (Pos), the rewards it can hold and their weights.

#include <string_view>

#include "game/data/box_table.h"

namespace sweetfall {

using DataLevelBoxType = BoxColumn;
inline constexpr std::string_view kDataLevelBoxName = "DataLevelBox";
using DataLevelBoxTraits = BoxTraits<kDataLevelBoxName, true>;

class DataLevelBox final : public BoxTable<DataLevelBoxTraits> {
 public:
  using BoxTable::BoxTable;
};

}  // namespace sweetfall
