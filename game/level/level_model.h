#pragma once
// The level model read from one level file: board size, the six layers of cell texts, the
// colours that may spawn, moves, star scores and the goal. Every grid is height rows by width
// columns with row 0 at the bottom (the file lists rows from the top down).

#include <string>
#include <vector>

#include "game/level/grid.h"
#include "game/level/level_object.h"
#include "game/level/size.h"

namespace sweetfall {

using LayerGrid = Grid<std::string>;

struct LevelModel {
  std::string levelName;
  int moveStep = 0;                         // moves written in the file
  LevelObject ObjTarget_Queue;              // the goal, with its starting count
  std::vector<LevelObject> gemSpawnChance;  // colour keys in file order with written weights
  Size GribVisibleSize;
  int levelMasteryScore1 = 0;
  int levelMasteryScore2 = 0;
  int levelMasteryScore3 = 0;
  LayerGrid floor;
  LayerGrid top;
  LayerGrid down;
  LayerGrid obj;
  LayerGrid collect;
  LayerGrid chuansong;  // the portal layer
};

// Calls visit(row, column) for every cell of the board, rows from 0 and columns from 0.
template <class Visit>
void ForEachCell(const LevelModel& model, Visit visit) {
  for (int row = 0; row < model.GribVisibleSize.height; ++row) {
    for (int column = 0; column < model.GribVisibleSize.width; ++column) visit(row, column);
  }
}

}  // namespace sweetfall
