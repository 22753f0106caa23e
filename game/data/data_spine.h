/*
 * Describes the animation table to ConfigTable: the traits carry its name, columns and lookup
 * settings, and the class only inherits the constructors.
 */
#pragma once
// The named animation table: which skeleton animation a key plays, looping and on which layer.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataSpineType {
  Key = 0,
  SpineAnimName = 1,
  Anim = 2,
  Loop = 3,
  Layer = 4,
};

struct DataSpineTraits {
  using Column = DataSpineType;
  static constexpr std::string_view kName = "DataSpine";
  static constexpr std::array<std::string_view, 5> kColumns{"Key", "SpineAnimName", "Anim", "Loop",
                                                            "Layer"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::None;
  static constexpr bool kLogsText = false;
};
// Layer is 4, so five names are required. A column added after Layer needs this assertion moved to
// the new last enumerator, and its name put at the same position in kColumns.
static_assert(DataSpineTraits::kColumns.size() ==
              static_cast<std::size_t>(DataSpineType::Layer) + 1);

class DataSpine final : public ConfigTable<DataSpineTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
