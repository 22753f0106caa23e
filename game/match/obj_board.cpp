#include "game/match/obj_board.h"

#include "game/board/board_effects.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_top.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {

namespace {

// Effects of the board draw above the pieces.
constexpr int kEffectOrder = 10;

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

void PlayBoardSound(GameScene& scene, std::string_view key) { scene.audio().Play3DME(key); }

void PlayCellEffect(GameScene& scene, std::string sprite, int row, int col, double seconds) {
  std::string name = sprite;
  PlayBoardEffect(scene.scheduler(), scene.root(), std::move(name), std::move(sprite),
                  CellPosition(scene, row, col), kEffectOrder, seconds);
}

}  // namespace sweetfall
