#pragma once
// The key box's rewards: per slot (Pos), the rewards it can hold and their weights.

#include <string_view>

#include "game/data/box_table.h"

namespace sweetfall {

using DataKeyBoxType = BoxColumn;
inline constexpr std::string_view kDataKeyBoxName = "DataKeyBox";
using DataKeyBoxTraits = BoxTraits<kDataKeyBoxName, true>;

class DataKeyBox final : public BoxTable<DataKeyBoxTraits> {
 public:
  using BoxTable::BoxTable;
};

}  // namespace sweetfall
