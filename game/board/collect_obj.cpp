/*
 * Sets up a collectible from its table row, claims the cells it covers and tells whether ice still
 * holds it. The record in ice drives everything else: the covered cells and the picture's offset
 * are worked out from it on each call, so it has to be filled before either is asked for. The grid
 * must already have its floor array and board geometry.
 */
#include "game/board/collect_obj.h"

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/board/board_look.h"
#include "game/board/down_generation.h"
#include "game/board/grid_generation.h"
#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_collect.h"
#include "game/data/my_data.h"
#include "game/level/collect_shape.h"
#include "game/level/run_state.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

// Ice whose key holds this text keeps a collectible on the board.

}  // namespace

void CollectObj::InitCollectCream(GameScene& scene, sf::Node& parent, int row, int column,
                                  const std::string& key) {
  const DataGameCollect& table = scene.tables().Instance<DataGameCollect>();
  ice = {key,
         {row, column},
         table.GetKeyAndType_Int(key, DataGameCollectType::i_Num),
         table.GetKeyAndType_Int(key, DataGameCollectType::i_Direction),
         table.GetKeyAndType_Int(key, DataGameCollectType::type)};

  GridGeneration& grid = scene.gridGeneration();
  // Every cell is checked before any node is made or cell claimed, so a block that does not fit
  // throws without leaving a half-built collectible on the board.
  for (const Cell cell : pos()) {
    if (!grid.floorObjArray().Contains(cell.row, cell.column)) {
      throw sf::DataError(MyData::LevelFileName(std::to_string(scene.state().level())),
                          fmt::format("collectible \"{}\" at [{}, {}] reaches outside the board "
                                      "at [{}, {}]",
                                      key, row, column, cell.row, cell.column));
    }
  }

  sf::Node& self = parent.CreateChild(fmt::format("Collect_{}_{}", row, column));
  self.SetPosition(grid.GetPositionByRowCol(row, column));
  sf::Node& picture = self.CreateChild("Img");
  picture.SetSprite(scene.resources().GetCollectImg(ice.imgIndex));
  picture.SetPosition(GetImgPostion(grid.geometry().gridSize));
  node = self.Ref();
  img = picture.Ref();
  // Comes after both references are set, since SetOrerinLayer skips a node that is not there.
  SetOrerinLayer(board_look::kCollectOrder);
  grid.ClaimCells(*this);
}

std::vector<Cell> CollectObj::GetPosList(int count, int direction) const {
  return CollectShapeCells(ice.Position, count, direction);
}

sf::Vec3 CollectObj::GetImgPostion(float gridSize) const {
  return CollectPictureOffset(ice.i_Num, ice.direction, gridSize);
}

// One iced cell is enough to hold the whole block. Cells with no down blocker, or with one whose
// key lacks the mark, do not hold it.
bool CollectObj::PD_IsClear(const DownGeneration& down) const {
  for (const Cell cell : pos()) {
    const DownObj* blocker = down.GetDown(cell.row, cell.column);
    if (blocker != nullptr && KeyHasMark(blocker->down.Key, kHoldingIceMark)) {
      return false;
    }
  }
  return true;
}

void CollectObj::SetOrerinLayer(int order) {
  if (node) node->SetSortingOrder(order);
  if (img) img->SetSortingOrder(order);
}

}  // namespace sweetfall
