#pragma once
// Where the shipped sprite lists come from. The lists that follow a table of kinds are read from
// that table, entry t from the rows of type t in table order:
//   objSprites, topSprites, downSprites   the first non-empty s_ResName (DataGameObj, DataGameTop,
//                                         DataGameDown)
//   obj_Anims, top_Anims, down_Anims      the first non-empty s_Anim of the same tables, or empty
//   collectSprites                        "collect_<t>" for each type of DataGameCollect
// The rest follow fixed naming rules, shared with the art generator (tools/art):
//   floorSprites                          "floor_light", "floor_dark"
//   interiorEdge, lineEdge, outSidelEdge  "edge_interior_<d>", "edge_line_<d>",
//                                         "edge_outside_<d>" for directions d = 0 to 3
//   skillSprites_H/V/X/L/T                "special_<h|v|x|l|t>_<colour>" for the six colours
//   skillSprites_C                        "colour_bomb"
//   skillSprites_FxHVDi/FxHVDiLight/FxHHImg  "fx_line_<colour>", "fx_line_light_<colour>",
//                                         "fx_line_wide_<colour>"
//   targetSprites                         "goal_<g>" for goal types g = 1 to 8
//   rewardProps                           "reward_<r>" for reward types r = 0 to 9
// with the colours "red", "yellow", "blue", "green", "purple", "orange" in colour type order.
// The single templates are keyed by their own names ("Fx_ChuangLian" for the curtain effect,
// "obj_Strawberry", "obj_MQ", "C_ChangeAnimObj", "stepFx", "ui_5bu", "h_Wave").

#include "game/data/config_tables.h"
#include "game/ui/sprite_lists.h"

namespace sweetfall {

// Reads DataGameObj, DataGameTop, DataGameDown and DataGameCollect. Throws sf::DataError when a
// table cannot be loaded, or its types are not numbers that count 0, 1, 2, ... without a gap
// (each type at most the table's row count less one).
SpriteLists BuildSpriteLists(ConfigTables& tables);

}  // namespace sweetfall
