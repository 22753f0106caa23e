/*
 * Writes a level's values and then its layer grids as aligned text columns. The floor and obj
 * grids are printed even when they are empty, while the other four go through LayerIsEmpty first
 * and are left out when they hold nothing. The level and the run are only read.
 */
#include "app/game/board_printout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "game/data/board_keys.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"

namespace sweetfall::app {
namespace {

bool LayerIsEmpty(const LayerGrid& layer) {
  for (int row = 0; row < layer.rows(); ++row) {
    for (int column = 0; column < layer.columns(); ++column) {
      if (layer.at(row, column) != kEmptyCellKey) return false;
    }
  }
  return true;
}

void PrintLayer(std::string_view name, const LayerGrid& layer, std::FILE* out) {
  // The width is that of the longest key in this layer, and at least 1, so each layer is aligned
  // on its own. When the longest key has 3 characters, a key of one character is padded with two
  // spaces.
  std::size_t width = 1;
  for (int row = 0; row < layer.rows(); ++row) {
    for (int column = 0; column < layer.columns(); ++column) {
      width = std::max(width, layer.at(row, column).size());
    }
  }
  fmt::print(out, "{}:\n", name);
  // Row 0 is the bottom of the board, so the count runs down to put the top row first. The number
  // printed at the left is the index that at() takes.
  for (int row = layer.rows() - 1; row >= 0; --row) {
    fmt::print(out, "  {:2} ", row);
    for (int column = 0; column < layer.columns(); ++column) {
      fmt::print(out, " {:<{}}", layer.at(row, column), width);
    }
    fmt::print(out, "\n");
  }
}

}  // namespace

void PrintLevel(const LevelManager& level, const RunState& run, std::FILE* out) {
  std::string colours;
  for (const LevelObject& colour : level.gemSpawnChance) {
    if (!colours.empty()) colours += ' ';
    colours += colour.key;
  }
  fmt::print(out, "level {} \"{}\": {} x {}, {} moves, goal type {}: {} \"{}\"\n", run.level(),
             level.levelName, level.GribVisibleSize.width, level.GribVisibleSize.height,
             level.moveStep, static_cast<int>(run.levelsType), level.ObjTarget_Queue.value,
             level.ObjTarget_Queue.key);
  fmt::print(out, "stars at {}, {} and {} points; colours {}\n\n", level.levelMasteryScore1,
             level.levelMasteryScore2, level.levelMasteryScore3, colours);
  PrintLayer("floor", level.floor, out);
  PrintLayer("obj", level.obj, out);
  // The table holds pointers so that no grid is copied. The chuansong grid appears under the label
  // "portal".
  const std::pair<std::string_view, const LayerGrid*> optional[] = {{"top", &level.top},
                                                                    {"down", &level.down},
                                                                    {"collect", &level.collect},
                                                                    {"portal", &level.chuansong}};
  for (const auto& [name, layer] : optional) {
    if (!LayerIsEmpty(*layer)) PrintLayer(name, *layer, out);
  }
}

}  // namespace sweetfall::app
