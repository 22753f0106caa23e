#include "tests/support/move_player.h"

#include <array>

#include "game/board/top_generation.h"
#include "game/data/data_game_obj.h"
#include "game/match/drop_manager.h"
#include "game/match/hint_search.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"

namespace sweetfall::testing {
namespace {

constexpr int kMaxRounds = 50;

// Below, above, left, right: the neighbour order of the move search.
constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The controller's test of a piece that a drag may take: its key may be swapped and no top
// blocker covers it.
bool Movable(GameScene& scene, const Obj& piece) {
  return ObjFlag(scene, piece.data.key, DataGameObjType::b_Change) &&
         !HasTop(scene, piece.data.row(), piece.data.col());
}

bool Selectable(GameScene& scene, const Obj& piece) {
  return Movable(scene, piece) && piece.data.b_Change && piece.data.objState() == ObjState::None;
}

bool IsMove(ObjGeneration& generation, Obj& a, Obj& b, bool strong) {
  std::vector<Obj*> warn;
  return generation.PD_CanRemoveAndSkill(a, b, warn, strong, 2) ||
         generation.PD_CanRemoveAndSkill(b, a, warn, strong, 2);
}

}  // namespace

std::vector<SwapChoice> LegalSwaps(BoardFixture& board) {
  GameScene& scene = board.scene();
  ObjGeneration& generation = scene.objGeneration();
  std::vector<SwapChoice> swaps;
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int column = 0; column < generation.objArray().columns(); ++column) {
      Obj* a = generation.GetObj(row, column);
      if (a == nullptr || !Selectable(scene, *a)) continue;
      for (const Cell& step : kSteps) {
        Obj* b = generation.GetObj(row + step.row, column + step.column);
        if (b == nullptr || !Movable(scene, *b) || !b->data.b_Change) continue;
        if (!IsMove(generation, *a, *b, false)) continue;
        swaps.push_back({a->data.cell(), b->data.cell(),
                         a->data.skillType != SkillType::None &&
                             b->data.skillType != SkillType::None,
                         IsMove(generation, *a, *b, true)});
      }
    }
  }
  return swaps;
}

SwapOutcome PlaySwap(BoardFixture& board, Cell from, Cell to) {
  GameScene& scene = board.scene();
  GameManager& game = scene.gameManager();
  Obj* piece = board.At(from);
  SwapOutcome outcome = SwapOutcome::None;
  if (piece != nullptr && game.TrySelect(piece, {})) {
    outcome = game.GetSelectObj(*piece, to.row - from.row, to.column - from.column);
  }
  game.ClearSelect();
  if (outcome == SwapOutcome::Accepted) {
    scene.topGeneration().Clear();
    scene.objGeneration().Clear();
    scene.removeManager().Clear();
  }
  return outcome;
}

MoveEnd StartLevel(BoardFixture& board, double maxSeconds) {
  DropManager& drops = board.scene().dropManager();
  drops.SetLevelFlow(nullptr);
  drops.StartDetectDrop(false);
  return FinishMove(board, maxSeconds);
}

MoveEnd FinishMove(BoardFixture& board, double maxSeconds) {
  GameScene& scene = board.scene();
  const PlayFlags& flags = scene.flags();
  for (int round = 0; round < kMaxRounds; ++round) {
    if (!board.Settle(maxSeconds)) return MoveEnd::NotStill;
    // Second blasts wait while an area special is still inside its first blast.
    if (flags.skillPlayTwoBombIng > 0) continue;
    if (SkillManager* specials = board.specials();
        specials != nullptr && specials->FireSecondBlasts() > 0) {
      continue;
    }
    if (PD_DeadEnd(scene)) return MoveEnd::Still;
    scene.objGeneration().Shuffle();
    // A shuffle that cannot build a move gives the level up at once, leaving input blocked.
    if (flags.wait) return MoveEnd::Lost;
  }
  return MoveEnd::NotStill;
}

}  // namespace sweetfall::testing
