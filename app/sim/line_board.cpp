/*
 * Copies the board once into two flat arrays, indexed row * columns + column, and answers from
 * them whether a swap could line anything up. The constructor marks which cells a scan may take
 * and which are cut off by a top blocker; MayLineUp then adds up run lengths from LineLength.
 */
#include "app/sim/line_board.h"

#include <limits>

#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_types.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

// No piece type: a scan stops at this cell.
constexpr std::int32_t kStops = std::numeric_limits<std::int32_t>::min();

// The move test asks for two pieces in line beside the target cell.
constexpr int kLined = 2;

}  // namespace

LineBoard::LineBoard(GameScene& scene)
    : rows_(scene.objGeneration().objArray().rows()),
      columns_(scene.objGeneration().objArray().columns()),
      scanType_(static_cast<std::size_t>(rows_ * columns_), kStops),
      cutsLines_(scanType_.size(), 0) {
  const ObjGeneration& generation = scene.objGeneration();
  std::size_t index = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column, ++index) {
      const bool cuts = TopCutsLines(scene, row, column);
      cutsLines_[index] = cuts ? 1 : 0;
      // What Obj's line scan takes: a piece at rest on a floor, not kept out by a blocker.
      const Obj* piece = generation.GetObj(row, column);
      // Cells that are empty, blocked, without floor or whose piece is not at rest keep kStops,
      // which ends a scan there.
      if (piece != nullptr && !cuts && piece->data.objState() == ObjState::None &&
          HasFloor(scene, row, column)) {
        scanType_[index] = piece->data.type;
      }
    }
  }
}

bool LineBoard::MayLineUp(const Obj& piece, const Obj& target) const {
  const bool special = piece.data.skillType != SkillType::None;
  // These swaps need no line, so the arrays are not asked.
  if (piece.data.skillType == SkillType::C_SKILL ||
      (special && target.data.skillType != SkillType::None)) {
    return true;
  }
  const Cell to = target.data.cell();
  if (cutsLines_[static_cast<std::size_t>(to.row * columns_ + to.column)] != 0) return false;
  const Cell leaving = piece.data.cell();
  const int type = piece.data.type;
  // Opposite directions add up: one match left and one right make 2 and pass. One left and one
  // above do not, since row and column are tested apart.
  return LineLength(to, leaving, type, {1, 0}) + LineLength(to, leaving, type, {-1, 0}) >= kLined ||
         LineLength(to, leaving, type, {0, -1}) + LineLength(to, leaving, type, {0, 1}) >= kLined;
}

int LineBoard::LineLength(Cell from, Cell leaving, int type, Cell step) const {
  int length = 0;
  for (Cell cell{from.row + step.row, from.column + step.column};
       cell.row >= 0 && cell.row < rows_ && cell.column >= 0 && cell.column < columns_;
       cell = {cell.row + step.row, cell.column + step.column}) {
    // The moving piece has left its old cell and must not count itself. Moving from 3,4 to 3,5,
    // the scan to the left stops at column 4 at once.
    if (step.row == 0 ? cell.column == leaving.column : cell.row == leaving.row) break;
    if (scanType_[static_cast<std::size_t>(cell.row * columns_ + cell.column)] != type) break;
    ++length;
  }
  return length;
}

}  // namespace sweetfall::sim
