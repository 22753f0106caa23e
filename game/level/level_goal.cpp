/*
 * Derives the goal's starting count from the board layers. ApplyStartingCount decides whether the
 * written value stands, and TargetCount picks the layer and the test for the goal type, mostly
 * through CountCells. Goal type 3 is the exception: its count also edits the obj layer, which is
 * why the model is passed as mutable.
 */
#include "game/level/level_goal.h"

#include <algorithm>

#include "game/data/board_keys.h"
#include "game/level/cell_text.h"

namespace sweetfall {
namespace {

template <class Predicate>
int CountCells(const LevelModel& model, Predicate counts) {
  int count = 0;
  ForEachCell(model, [&](int row, int column) {
    if (counts(row, column)) ++count;
  });
  return count;
}

std::string_view Key(const LayerGrid& layer, int row, int column) {
  return CellKey(layer.at(row, column));
}

// Counting again gives the same number, because rewritten cells no longer match and covered ones
// are left alone.
int CoveredJCount(LevelModel& model) {
  int count = 0;
  ForEachCell(model, [&](int row, int column) {
    if (Key(model.obj, row, column) != kCherryKey) return;
    if (Key(model.top, row, column) != kEmptyCellKey) {
      ++count;
    } else {
      model.obj.at(row, column) = kRandomCandyCell;
    }
  });
  return count;
}

bool IsCakePiece(std::string_view key) {
  return std::ranges::find(kCakeKeys, key) != kCakeKeys.end();
}

}  // namespace

int TargetCount(LevelModel& model, LevelsType type) {
  switch (type) {
    case LevelsType::_1:
      return CountCells(model, [&](int r, int c) { return Key(model.down, r, c) == kJamKey; });
    case LevelsType::_2:
      return CountCells(model,
                        [&](int r, int c) { return Key(model.collect, r, c) != kEmptyCellKey; });
    case LevelsType::_3:
      return CoveredJCount(model);
    case LevelsType::_5:
      return CountCells(model, [&](int r, int c) { return IsCakePiece(Key(model.obj, r, c)); });
    case LevelsType::_6:
      // A box is counted only at the cell whose part 1 marks its top left corner, so its other
      // cells add nothing: two boxes give 18. A cell without a part 1 does not match.
      return kStrawberriesPerBox * CountCells(model, [&](int r, int c) {
               const std::string& cell = model.obj.at(r, c);
               return CellKey(cell) == kStrawberryBoxKey && CellPart(cell, 1) == kBoxTopLeftCorner;
             });
    default:
      return 0;
  }
}

int TotalDownAffectTargetCount(const LevelModel& model, LevelsType type) {
  if (type != LevelsType::_1) return 0;
  return CountCells(model, [&](int r, int c) {
    const std::string_view key = Key(model.floor, r, c);
    return key != kHoleFloor && key != kGapFloor;
  });
}

void ApplyStartingCount(LevelObject& goal, LevelModel& model, LevelsType type) {
  if (goal.value != 0 && type != LevelsType::_6) return;
  if (type == LevelsType::_1) {
    goal.totalValue = TotalDownAffectTargetCount(model, type);
    // With 81 playable cells of which 20 already carry the jam key, totalValue is 81 and value is
    // 61.
    goal.value = goal.totalValue - TargetCount(model, type);
  } else {
    goal.value = TargetCount(model, type);
  }
}

}  // namespace sweetfall
