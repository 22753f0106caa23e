/*
 * Fills a SpriteLists from two sources: four configuration tables and fixed naming patterns.
 * ByType turns a table into a list indexed by type and refuses tables whose types are malformed or
 * leave a gap. Numbered and ByColour write out the patterned names. BuildSpriteLists fetches the
 * tables, calls these helpers list by list and returns the result by value. Positions matter
 * throughout, since MyResources later looks entries up by number alone.
 */
#include "game/ui/sprite_naming.h"

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_error.h"
#include "game/data/data_game_collect.h"
#include "game/data/data_game_down.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_game_top.h"
#include "game/data/my_data.h"
#include "game/data/table_int.h"

namespace sweetfall {
namespace {

using Names = SpriteLists::Names;

// The position in this array is the index the getters use, so reordering it would pair colours
// with the wrong pictures: GetSkillImg_H(2) returns "special_h_blue".
constexpr std::array<std::string_view, 6> kColours = {"red",   "yellow", "blue",
                                                      "green", "purple", "orange"};
constexpr int kDirections = 4;
constexpr int kGoalTypes = 8;
constexpr int kRewardTypes = 10;

// Entry t: the first non-empty `value` among the rows of type t, in table order (empty when
// every such row leaves it empty). Types must count 0, 1, 2, ... without a gap; since each is
// below the row count, the list never outgrows the table.
template <class Table>
Names ByType(const Table& table, typename Table::Column value) {
  using Column = typename Table::Column;
  const std::string source = MyData::GameDataFileName(Table::kName);
  const auto& rows = table.dDataObj();
  // An empty optional means no row has that type, while an optional holding an empty string means
  // rows exist but give no value. The gap check below depends on this difference.
  std::vector<std::optional<std::string>> byType(rows.size());
  for (const auto& row : rows) {
    const std::optional<std::int32_t> type = ParseTableInt(row[Column::type]);
    // The upper bound also protects the indexing of byType. Inside the loop there is at least one
    // row, so rows.size() - 1 in the message cannot wrap around.
    if (!type || *type < 0 || static_cast<std::size_t>(*type) >= rows.size()) {
      throw sf::DataError(
          source, fmt::format("row \"{}\": the type \"{}\" is not a number from 0 to {}", row.key(),
                              row[Column::type], rows.size() - 1));
    }
    std::optional<std::string>& entry = byType[static_cast<std::size_t>(*type)];
    // A later row fills in only a missing or empty entry: rows of one type holding "", "a" and "b"
    // leave "a".
    if (!entry || entry->empty()) entry = row[value];
  }
  Names names;
  // Stops at the first type without a row. Unused slots at the end are normal: five rows of types
  // 0, 0, 1, 1, 2 give three names.
  for (std::size_t type = 0; type < byType.size() && byType[type]; ++type) {
    names.push_back(*byType[type]);
  }
  // A filled slot beyond that point means a gap: four rows of types 0, 1, 1, 3 give two names,
  // then type 3 is found and the error names the missing type 2.
  for (std::size_t type = names.size(); type < byType.size(); ++type) {
    if (byType[type]) {
      throw sf::DataError(
          source,
          fmt::format("no row has the type {}, though a row has the type {}", names.size(), type));
    }
  }
  return names;
}

Names Numbered(std::string_view prefix, int first, int count) {
  Names names;
  // The second argument is a count, not a last number: first 1 and count 8 give 1 to 8.
  for (int i = first; i < first + count; ++i) names.push_back(fmt::format("{}{}", prefix, i));
  return names;
}

Names ByColour(std::string_view prefix) {
  Names names;
  for (const std::string_view colour : kColours) {
    names.push_back(fmt::format("{}{}", prefix, colour));
  }
  return names;
}

}  // namespace

SpriteLists BuildSpriteLists(ConfigTables& tables) {
  const DataGameObj& obj = tables.Instance<DataGameObj>();
  const DataGameTop& top = tables.Instance<DataGameTop>();
  const DataGameDown& down = tables.Instance<DataGameDown>();
  const DataGameCollect& collect = tables.Instance<DataGameCollect>();

  SpriteLists lists;
  lists.floorSprites = {"floor_light", "floor_dark"};
  lists.downSprites = ByType(down, DataGameDownType::s_ResName);
  // Only the length of this list is used, so the column passed does not affect the result. The
  // call still applies ByType's checks to the types.
  const std::size_t collectTypes = ByType(collect, DataGameCollectType::key).size();
  lists.collectSprites = Numbered("collect_", 0, static_cast<int>(collectTypes));
  lists.interiorEdge = Numbered("edge_interior_", 0, kDirections);
  lists.lineEdge = Numbered("edge_line_", 0, kDirections);
  lists.outSidelEdge = Numbered("edge_outside_", 0, kDirections);
  lists.objSprites = ByType(obj, DataGameObjType::s_ResName);
  lists.topSprites = ByType(top, DataGameTopType::s_ResName);
  // Numbering starts at 1 while positions start at 0, so "goal_1" is entry 0. GetTargetSprite's
  // subtraction of 1 relies on this.
  lists.targetSprites = Numbered("goal_", 1, kGoalTypes);
  lists.skillSprites_H = ByColour("special_h_");
  lists.skillSprites_V = ByColour("special_v_");
  lists.skillSprites_X = ByColour("special_x_");
  lists.skillSprites_L = ByColour("special_l_");
  lists.skillSprites_T = ByColour("special_t_");
  lists.skillSprites_C = "colour_bomb";
  lists.skillSprites_FxHVDi = ByColour("fx_line_");
  lists.skillSprites_FxHVDiLight = ByColour("fx_line_light_");
  lists.skillSprites_FxHHImg = ByColour("fx_line_wide_");
  lists.obj_Anims = ByType(obj, DataGameObjType::s_Anim);
  lists.top_Anims = ByType(top, DataGameTopType::s_Anim);
  lists.down_Anims = ByType(down, DataGameDownType::s_Anim);
  lists.rewardProps = Numbered("reward_", 0, kRewardTypes);

  lists.curtainFx = "Fx_ChuangLian";
  lists.obj_Strawberry = "obj_Strawberry";
  lists.obj_MQ = "obj_MQ";
  lists.C_ChangeAnimObj = "C_ChangeAnimObj";
  lists.stepFx = "stepFx";
  lists.ui_5bu = "ui_5bu";
  lists.h_Wave = "h_Wave";
  return lists;
}

}  // namespace sweetfall
