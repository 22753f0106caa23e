/*
 * Answers board questions by asking the scene's floor grid, top blockers, piece grid and data
 * tables afresh on each call; it keeps no state of its own. Both blocker tests go through one
 * bounds-checked lookup, and a drag test combines that answer with a flag held on the piece. The
 * swap search builds on the drag test in two passes: it first marks the usable cells, then pairs
 * marked neighbours.
 */
#include "game/match/obj_board.h"

#include <cstdint>

#include "game/board/board_effects.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_top.h"
#include "game/level/cell.h"
#include "game/level/grid.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

namespace {

// Effects of the board draw above the pieces.
constexpr int kEffectOrder = 10;

// The bounds test comes before the lookup, so HasTop and TopCutsLines may be asked about a cell
// past the edge and simply answer false.
const TopObj* TopAt(GameScene& scene, int row, int col) {
  if (!scene.objGeneration().OnBoard(row, col)) return nullptr;
  return scene.topGeneration().GetTop(row, col);
}

}  // namespace

sf::Vec3 CellPosition(GameScene& scene, int row, int col) {
  return scene.gridGeneration().GetPositionByRowCol(row, col);
}

float CellSize(GameScene& scene) { return scene.gridGeneration().geometry().gridSize; }

bool HasFloor(GameScene& scene, int row, int col) {
  return !scene.gridGeneration().CheckFloorNull(row, col);
}

bool HasTop(GameScene& scene, int row, int col) { return TopAt(scene, row, col) != nullptr; }

bool TopCutsLines(GameScene& scene, int row, int col) {
  const TopObj* top = TopAt(scene, row, col);
  return top != nullptr && scene.tables().Instance<DataGameTop>().GetKeyAndType(
                               top->top.Key, DataGameTopType::b_DownMatch) != "1";
}

const std::string& ObjColumn(GameScene& scene, std::string_view key, DataGameObjType column) {
  return scene.tables().Instance<DataGameObj>().GetKeyAndType(key, column);
}

bool ObjFlag(GameScene& scene, std::string_view key, DataGameObjType column) {
  return ObjColumn(scene, key, column) == "1";
}

std::int32_t ObjType(GameScene& scene, std::string_view key) {
  return scene.tables().Instance<DataGameObj>().GetKeyAndType_Int(key, DataGameObjType::type);
}

bool Movable(GameScene& scene, const Obj& piece) {
  return piece.data.tableB_Change && !HasTop(scene, piece.data.row(), piece.data.col());
}

// Only the first piece of a pair has to be at rest; its neighbour may be in another state. Two
// resting neighbours at (0,0) and (0,1) therefore give two pairs, one from each side, but if the
// piece at (0,1) is falling only the pair starting at (0,0) is listed.
std::vector<std::pair<Obj*, Obj*>> SwappablePairs(GameScene& scene) {
  static constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const ObjGeneration& generation = scene.objGeneration();
  const int rows = generation.objArray().rows();
  const int columns = generation.objArray().columns();
  // Whether each cell holds a piece that may be swapped, asked once per cell rather than once
  // per pair it is in (the piece table is read by key).
  Grid<std::uint8_t> swappable(rows, columns, 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Obj* piece = generation.GetObj(row, column);
      // Movable reads the table's flag for the key, while b_Change is the piece's own current
      // flag; both must hold. Empty cells get 0.
      swappable.at(row, column) =
          piece != nullptr && Movable(scene, *piece) && piece->data.b_Change ? 1 : 0;
    }
  }
  std::vector<std::pair<Obj*, Obj*>> pairs;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Obj* a = generation.GetObj(row, column);
      // The mark must be tested first: it is 0 for an empty cell, where `a` is null.
      if (swappable.at(row, column) == 0 || a->data.objState() != ObjState::None) continue;
      for (const Cell& step : kSteps) {
        const Cell cell{row + step.row, column + step.column};
        if (swappable.Contains(cell.row, cell.column) && swappable.at(cell.row, cell.column) != 0) {
          pairs.emplace_back(a, generation.GetObj(cell.row, cell.column));
        }
      }
    }
  }
  return pairs;
}

void PlayBoardSound(GameScene& scene, std::string_view key) { scene.audio().Play3DME(key); }

void PlayCellEffect(GameScene& scene, std::string sprite, int row, int col, double seconds) {
  if (!scene.seen()) return;
  // The effect's name is the sprite's text, so it is copied before `sprite` is moved from.
  std::string name = sprite;
  PlayBoardEffect(scene.scheduler(), scene.root(), std::move(name), std::move(sprite),
                  CellPosition(scene, row, col), kEffectOrder, seconds);
}

}  // namespace sweetfall
