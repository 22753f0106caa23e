/*
 * Scans the board once and raises a flag for each feature met; no flag is lowered again, so one
 * matching cell is enough.
 */
#include "game/level/level_flags.h"

#include "game/level/cell_text.h"

namespace sweetfall {

LevelFlags ScanLevelFlags(const LevelModel& model) {
  LevelFlags flags;
  ForEachCell(model, [&](int row, int column) {
    const std::string_view portal = CellKey(model.chuansong.at(row, column));
    const std::string_view down = CellKey(model.down.at(row, column));
    const std::string_view obj = CellKey(model.obj.at(row, column));
    if (portal != kEmptyCellKey) flags._portal = true;
    // The down key must be exactly "D", while "MFG" may stand anywhere in the obj key. Parameters
    // after the first '#' play no part.
    if (down == "D" || obj.find("MFG") != std::string_view::npos) flags._affect = true;
    if (down.find("ICE") != std::string_view::npos) flags._iceDown = true;
  });
  return flags;
}

}  // namespace sweetfall
