/*
 * Visits the cells of the board once and raises a flag as soon as one cell matches; no flag is
 * lowered again, so a single cell is enough.
 */
#include "game/level/level_flags.h"

#include "game/data/board_keys.h"
#include "game/level/cell_text.h"

namespace sweetfall {

LevelFlags ScanLevelFlags(const LevelModel& model) {
  LevelFlags flags;
  ForEachCell(model, [&](int row, int column) {
    const std::string_view portal = CellKey(model.chuansong.at(row, column));
    const std::string_view down = CellKey(model.down.at(row, column));
    const std::string_view obj = CellKey(model.obj.at(row, column));
    if (portal != kEmptyCellKey) flags._portal = true;
    // The down key must match whole.
    if (down == kJamKey || KeyHasMark(obj, kJamJarMark)) flags._affect = true;
    if (KeyHasMark(down, kIceMark)) flags._iceDown = true;
  });
  return flags;
}

}  // namespace sweetfall
