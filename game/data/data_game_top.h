/*
 * Describes an eleven-column table in which a text lookup on an unknown key throws sf::DataError,
 * while a failed number lookup logs an error and gives 0.
 */
#pragma once
// The top blocker table: blockers lying over pieces, their flags and next stage.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataGameTopType {
  key = 0,
  type = 1,
  s_ResName = 2,
  s_Anim = 3,
  b_Ground = 4,
  b_DownMatch = 5,
  b_RemoveBySkill = 6,
  // The text "1" lets a removal in a neighbouring cell hit the blocker; TopGeneration derives its
  // top_Data marks from it.
  b_RemoveByGroundSkill = 7,
  b_SelectByC = 8,
  // The value names another row of this same table, since a blocker's current key must be a row of
  // DataGameTop.
  s_NextLevel = 9,
  s_SoundName = 10,
};

struct DataGameTopTraits {
  using Column = DataGameTopType;
  static constexpr std::string_view kName = "DataGameTop";
  static constexpr std::array<std::string_view, 11> kColumns{
      "key",         "type",        "s_ResName",       "s_Anim",
      "b_Ground",    "b_DownMatch", "b_RemoveBySkill", "b_RemoveByGroundSkill",
      "b_SelectByC", "s_NextLevel", "s_SoundName"};
  // TopGeneration::Init relies on this policy to report a level's unknown top key as
  // sf::DataError.
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  static std::string IntErrorLine(std::string_view, std::string_view) {
    return std::string(kIntErrorPrefix);
  }
};
static_assert(DataGameTopTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameTopType::s_SoundName) + 1);

class DataGameTop final : public ConfigTable<DataGameTopTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
