/*
 * Scores each candidate swap by what it does for the level's goal and plays one of the best. Value
 * starts from the cells the swap lines up, lets CellValue judge each of them and NeighbourValue
 * the four cells round it, and both add to the same two tallies, goal and blockers. The weighted
 * sum of these tallies, the special bonus and the number of pieces is the swap's worth. It looks
 * only at the board as it stands and plays nothing forward.
 */
#include "app/sim/goal_bot.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/board/down_generation.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/board/top_obj.h"
#include "game/data/board_keys.h"
#include "game/data/data_game_obj.h"
#include "game/level/levels_type.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

constexpr std::array<Cell, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Weights of what a move does; a move toward the goal outweighs a special made for its own sake.
constexpr int kSpecialPairWeight = 1000;
// A swap lining up 3 pieces that makes a special, with one goal hit and one blocker hit, is worth
// 6 + 2 + 5 + 3 = 16.
constexpr int kGoalWeight = 6;
constexpr int kBlockerWeight = 2;
constexpr int kSpecialWeight = 5;

// A top blocker that a removal beside it wears down (the table's b_RemoveByGroundSkill).
bool HitFromBeside(const std::string& topKey) {
  // A toffee key counts only when it is exactly two characters long; the other two marks match by
  // prefix at any length.
  return topKey.starts_with(kDomeMark) || topKey.starts_with(kCurtainMark) ||
         (topKey.size() == 2 && topKey.starts_with(kToffeeMark));
}

class GoalBot final : public Bot {
 public:
  std::optional<Swap> Choose(GameScene& scene, sf::Random& random) override {
    // Needs the ranked candidates, because Value reads specialPair, strong, lined and linedCells,
    // which are left unset otherwise.
    const std::vector<Swap> swaps = CandidateSwaps(scene);
    if (swaps.empty()) return std::nullopt;
    std::vector<int> values;
    values.reserve(swaps.size());
    for (const Swap& swap : swaps) values.push_back(Value(scene, swap));
    const int best = *std::max_element(values.begin(), values.end());
    std::vector<const Swap*> ties;
    for (std::size_t i = 0; i < swaps.size(); ++i) {
      // Points into swaps, which must stay unchanged until the choice is copied out.
      if (values[i] == best) ties.push_back(&swaps[i]);
    }
    return *ties[static_cast<std::size_t>(random.Range(0, static_cast<int>(ties.size())))];
  }

  int Value(GameScene& scene, const Swap& swap) {
    if (swap.specialPair) return kSpecialPairWeight;
    int goal = 0;
    int blockers = 0;
    // Jam spreads into every cell of a match that reaches it.
    const bool jamInMatch =
        std::any_of(swap.linedCells.begin(), swap.linedCells.end(), [&](Cell cell) {
          const DownObj* down = scene.downGeneration().GetDown(cell.row, cell.column);
          return down != nullptr && down->down.Key == "D";
        });
    for (const Cell cell : swap.linedCells) {
      CellValue(scene, cell, jamInMatch, goal, blockers);
      // Neighbours are judged once for each lined-up cell they touch, so a blocker beside two of
      // them adds 2 to the tally, worth 4.
      for (const Cell step : kNeighbours) {
        NeighbourValue(scene, {cell.row + step.row, cell.column + step.column}, goal, blockers);
      }
    }
    return kGoalWeight * goal + kBlockerWeight * blockers + (swap.strong ? kSpecialWeight : 0) +
           swap.lined;
  }

  // What removing the piece in `cell` does besides the match itself.
  void CellValue(GameScene& scene, Cell cell, bool jamInMatch, int& goal, int& blockers) {
    const LevelsType type = scene.state().levelsType;
    const DownObj* down = scene.downGeneration().GetDown(cell.row, cell.column);
    const bool jamHere = down != nullptr && down->down.Key == kJamKey;
    // Jam is not counted as a blocker; it matters only through the goal test for _1 below.
    if (down != nullptr && !jamHere) {
      const bool iceOverPicture = KeyHasMark(down->down.Key, kHoldingIceMark) &&
                                  scene.gridGeneration().collectArray().at(cell.row, cell.column);
      if (iceOverPicture && type == LevelsType::_2)
        ++goal;
      else
        ++blockers;
    }
    // Cells that already hold jam gain nothing: a match of three with jam under one of them counts
    // 2.
    if (type == LevelsType::_1 && jamInMatch && !jamHere) ++goal;
    if (type == LevelsType::_2 && scene.gridGeneration().collectArray().at(cell.row, cell.column))
      ++goal;
    if (type == LevelsType::_4) {
      const ObjGeneration& pieces = scene.objGeneration();
      // Rows grow upward, so this walks the column above the removed piece. An upright match of
      // three below one waffle counts that waffle three times, once per cell, which favours
      // clearing under it.
      for (int row = cell.row + 1; row < pieces.objArray().rows(); ++row) {
        const Obj* above = pieces.GetObj(row, cell.column);
        if (above != nullptr && above->data.key == kWaffleKey) ++goal;
      }
    }
  }

  // What removing a piece next to `cell` does to what stands there.
  void NeighbourValue(GameScene& scene, Cell cell, int& goal, int& blockers) {
    const ObjGeneration& pieces = scene.objGeneration();
    // Value steps off the edge for border cells, so this check must come before any lookup.
    if (cell.row < 0 || cell.column < 0 || cell.row >= pieces.objArray().rows() ||
        cell.column >= pieces.objArray().columns()) {
      return;
    }
    const LevelsType type = scene.state().levelsType;
    const Obj* piece = pieces.GetObj(cell.row, cell.column);
    // There is no return after this, so a cell can count once for its top blocker and again for
    // the piece in it.
    if (const TopObj* top = scene.topGeneration().GetTop(cell.row, cell.column);
        top != nullptr && HitFromBeside(top->top.Key)) {
      if (type == LevelsType::_3 && piece != nullptr && piece->data.key == kCherryKey)
        ++goal;
      else
        ++blockers;
    }
    // The null test comes first because the flag lookup reads the piece's key.
    if (piece == nullptr || !ObjFlag(scene, piece->data.key, DataGameObjType::b_ByGroundRemove))
      return;
    const std::string& key = piece->data.key;
    const bool forGoal = (type == LevelsType::_5 && key.starts_with("S")) ||
                         (type == LevelsType::_6 && key == kStrawberryBoxKey) ||
                         (type == LevelsType::_7 && key.starts_with(kFishPrefix)) ||
                         (type == LevelsType::_8 && key.starts_with(kChocolateKey));
    // A piece that can be cleared from beside but is not what the level asks for still counts as a
    // blocker, worth 2 instead of 6.
    if (forGoal)
      ++goal;
    else
      ++blockers;
  }
};

}  // namespace

std::unique_ptr<Bot> MakeGoalBot() { return std::make_unique<GoalBot>(); }

// GoalBot has no fields, so a temporary one gives the same value that Choose would use.
int GoalValue(GameScene& scene, const Swap& swap) { return GoalBot().Value(scene, swap); }

}  // namespace sweetfall::sim
