#pragma once
// Gravity of one game scene: passes that let every piece find its way down (straight falls,
// diagonal slides, portals; the paths themselves are Obj's, game/match/obj_drop.cpp) and the
// refill of the columns' empty top cells.
//
// Passes. StartDetectDrop owes the board two passes (dropCount = 2) and starts the pass task if
// none runs; a request during a pass sets the owed count back to two, so the board keeps being
// searched until two passes in a row follow the last request. One pass spans three frame ends:
//   1. every piece, row 0 first and each row from column 0, searches its path, which is written
//      into the grid at once (a piece above sees the cell the piece below has just left); a
//      piece with no free cell below or diagonally below is passed over, since its search
//      could find nothing, unless it stands on a portal entrance (and so is a whole row above
//      a row without a free cell);
//   2. the pieces that found a path start falling;
//   3. the empty cells at the top of the columns are refilled;
//   4. another pass starts while passes are owed (after a level's first request, together with
//      the controller's settle wait); otherwise gravity is idle.
// Gravity has no end event: the controller reads dropCount (<= 0 = nothing owed).
//
// Lifetime. One DropManager per scene, which must outlive it; the pass task runs on the
// scene's scheduler and dies with it. Main thread only.

#include <map>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/vec.h"

namespace sweetfall {

class GameScene;
class LevelFlow;

class DropManager {
 public:
  // Passes every request owes.
  static constexpr int kPassesPerRequest = 2;

  explicit DropManager(GameScene& scene);
  DropManager(const DropManager&) = delete;
  DropManager& operator=(const DropManager&) = delete;

  int dropCount = 0;       // passes still owed
  sf::TaskHandle dropCor;  // the running pass, if any

  // Asks for gravity. `isPdBz` only for the first request of a level: its passes end with the
  // controller's settle wait (LevelFlow::StartWait(true)). The first pass's search runs inside
  // this call when no pass is running.
  void StartDetectDrop(bool isPdBz);
  // Finds the empty cells each column is refilled into (from the top row down, through
  // pass-through holes, to the first piece, blocker, portal exit or solid hole) and has
  // ObjGeneration::BuildObj drop one new piece into each, lowest cell first.
  void NewNewAddNewObjByCol();
  // The cells NewNewAddNewObjByCol would refill: column -> rows, lowest first.
  std::map<int, std::vector<int>> RefillCells() const;

  // The link back to the level's flow; null until the controller installs one.
  void SetLevelFlow(LevelFlow* flow) { levelFlow_ = flow; }
  LevelFlow* levelFlow() const { return levelFlow_; }

  // Seconds a fall from `start` along the world positions `points` takes:
  // (L + 0.76 k) x 0.76 / 5, L the straight distance from `start` to the last point and k the
  // number of points whose whole-number x differs from the point before (the corners).
  static double DropPathSeconds(sf::Vec3 start, const std::vector<sf::Vec3>& points);

 private:
  // One pass; starts the next one itself while passes are owed.
  sf::Task DetectDrop(bool isPdBz);

  GameScene& scene_;
  LevelFlow* levelFlow_ = nullptr;
};

}  // namespace sweetfall
