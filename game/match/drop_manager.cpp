#include "game/match/drop_manager.h"

#include <cmath>

#include "engine/core/scheduler.h"
#include "game/board/grid_generation.h"
#include "game/level/run_state.h"
#include "game/match/drop_board.h"
#include "game/match/level_flow.h"
#include "game/match/obj.h"
#include "game/match/obj_anim_manager.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

// A corner of a fall path costs as much time as this many world units of travel.
constexpr double kCornerLength = 0.76;
// Falls take this long per second of travel at the move speed.
constexpr double kDropTimeFactor = 0.76;

}  // namespace

DropManager::DropManager(GameScene& scene) : scene_(scene) {}

void DropManager::StartDetectDrop(bool isPdBz) {
  dropCount = kPassesPerRequest;
  if (!dropCor.IsRunning()) {
    dropCor = scene_.scheduler().Start(DetectDrop(isPdBz).Named("DetectDrop"));
  }
}

sf::Task DropManager::DetectDrop(bool isPdBz) {
  if (scene_.flags().isSkip) co_return;
  --dropCount;

  std::vector<Obj*> moved;
  ObjGeneration& generation = scene_.objGeneration();
  const DropBoard board(scene_);
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    if (!board.RowMayFall(row)) continue;
    for (int col = 0; col < generation.objArray().columns(); ++col) {
      Obj* piece = generation.GetObj(row, col);
      // A piece that never falls (by its type) finds no path: skip it before the cell tests.
      if (piece == nullptr || !piece->data.drop || !board.MayFall(row, col)) continue;
      if (piece->FindAllDropPath()) moved.push_back(piece);
    }
  }
  sf::Scheduler& scheduler = scene_.scheduler();
  co_await scheduler.EndOfFrame();

  for (Obj* piece : moved) {
    // A piece removed meanwhile is back in the pool: it has nowhere to fall.
    if (piece->activeSelf()) piece->DropPath();
  }
  co_await scheduler.EndOfFrame();

  NewNewAddNewObjByCol();
  co_await scheduler.EndOfFrame();

  if (dropCount > 0) {
    dropCor = scheduler.Start(DetectDrop(false).Named("DetectDrop"));
    if (isPdBz && levelFlow_ != nullptr) levelFlow_->StartWait(true);
  }
}

std::map<int, std::vector<int>> DropManager::RefillCells() const {
  const GridGeneration& grid = scene_.gridGeneration();
  const ObjGeneration& generation = scene_.objGeneration();
  const bool portals = scene_.state()._portal;
  const DropBoard board(scene_);
  std::map<int, std::vector<int>> cells;
  for (int col = 0; col < generation.objArray().columns(); ++col) {
    std::vector<int> rows;
    for (int row = generation.objArray().rows() - 1; row >= 0; --row) {
      if (grid.CheckFloorNull(row, col)) {
        if (grid.CheckFloorIs_MoveDown(row, col)) continue;
        break;
      }
      // Pieces come out of a portal exit instead of from the top.
      if (portals && grid.PD_portal_A(row, col)) break;
      if (board.Top(row, col) || generation.GetObj(row, col) != nullptr) break;
      rows.insert(rows.begin(), row);
    }
    if (!rows.empty()) cells.emplace(col, std::move(rows));
  }
  return cells;
}

void DropManager::NewNewAddNewObjByCol() {
  const std::map<int, std::vector<int>> cells = RefillCells();
  if (!cells.empty()) scene_.objGeneration().BuildObj(cells);
}

double DropManager::DropPathSeconds(sf::Vec3 start, const std::vector<sf::Vec3>& points) {
  if (points.empty()) return 0.0;
  const sf::Vec3 along = points.back() - start;
  const double length =
      std::sqrt(static_cast<double>(along.x * along.x + along.y * along.y + along.z * along.z));
  int corners = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (static_cast<int>(points[i].x) != static_cast<int>(points[i - 1].x)) ++corners;
  }
  return (length + kCornerLength * corners) * kDropTimeFactor /
         static_cast<double>(ObjAnimManager::kSpeed);
}

}  // namespace sweetfall
