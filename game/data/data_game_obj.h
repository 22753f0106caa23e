/*
 * Describes the widest of the single-table layouts, fourteen columns, and makes both lookups
 * forgiving. Neither an unknown key nor a bad number throws once the table is loaded: text comes
 * back empty and numbers come back as 0 with an error line. Loading itself still throws
 * sf::DataError on a short row or a repeated key.
 */
#pragma once
// The piece table: every kind of piece on the board, its type, art, flags and next stage.

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataGameObjType {
  key = 0,
  type = 1,
  s_ResName = 2,
  s_ResName2 = 3,
  b_Change = 4,
  b_Drop = 5,
  b_ByGroundRemove = 6,
  b_RemoveByGroundSkill = 7,
  b_RemoveBySkill = 8,
  i_Function = 9,
  can_Des = 10,
  s_NextLevelKey = 11,
  s_Anim = 12,
  s_SoundName = 13,
};

struct DataGameObjTraits {
  using Column = DataGameObjType;
  static constexpr std::string_view kName = "DataGameObj";
  // Each name sits at the index of its member, because ColumnName looks it up by the member's
  // value: b_Drop is 5, so "b_Drop" is the sixth entry. A swapped pair would still compile and put
  // the wrong name in error lines.
  static constexpr std::array<std::string_view, 14> kColumns{"key",
                                                             "type",
                                                             "s_ResName",
                                                             "s_ResName2",
                                                             "b_Change",
                                                             "b_Drop",
                                                             "b_ByGroundRemove",
                                                             "b_RemoveByGroundSkill",
                                                             "b_RemoveBySkill",
                                                             "i_Function",
                                                             "can_Des",
                                                             "s_NextLevelKey",
                                                             "s_Anim",
                                                             "s_SoundName"};
  // An unknown key gives the empty text without a log line, so a flag compared with "1" simply
  // reads as not set.
  static constexpr MissingRow kMissingRow = MissingRow::EmptyText;
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  static std::string IntErrorLine(std::string_view id, std::string_view column) {
    return fmt::format("{}   {}  {}", kIntErrorPrefix, id, column);
  }
};
// The last member, 13, plus 1 equals the 14 names; inserting a member without its name breaks the
// build here.
static_assert(DataGameObjTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameObjType::s_SoundName) + 1);

class DataGameObj final : public ConfigTable<DataGameObjTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
