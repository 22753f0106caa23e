#pragma once
// The star box's rewards: per slot (Pos), the rewards it can hold and their weights.

#include <string_view>

#include "game/data/box_table.h"

namespace sweetfall {

using DataStarBoxType = BoxColumn;
inline constexpr std::string_view kDataStarBoxName = "DataStarBox";
using DataStarBoxTraits = BoxTraits<kDataStarBoxName, false>;

class DataStarBox final : public BoxTable<DataStarBoxTraits> {
 public:
  using BoxTable::BoxTable;
};

}  // namespace sweetfall
