/*
 * Plays moves by calling the scene's managers directly. Swaps are found with a two-way move test
 * and played through the drag rules, which can leave the board in motion. The settling loop then
 * has to finish before swaps are listed or played again, since both look at the board as it stands
 * at that moment.
 */
#include "tests/support/move_player.h"

#include "game/board/top_generation.h"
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

// Bounds a board that keeps firing blasts or reshuffling; running out of rounds is reported as
// NotStill.
constexpr int kMaxRounds = 50;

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
  for (const auto& [a, b] : SwappablePairs(scene)) {
    if (!IsMove(generation, *a, *b, false)) continue;
    swaps.push_back({a->data.cell(), b->data.cell(),
                     a->data.skillType != SkillType::None && b->data.skillType != SkillType::None,
                     IsMove(generation, *a, *b, true)});
  }
  return swaps;
}

SwapOutcome PlaySwap(BoardFixture& board, Cell from, Cell to) {
  GameScene& scene = board.scene();
  GameManager& game = scene.gameManager();
  Obj* piece = board.At(from);
  SwapOutcome outcome = SwapOutcome::None;
  if (piece != nullptr && game.TrySelect(piece, {})) {
    // The drag is passed as row and column offsets: from row 2, column 3 to row 2, column 4 gives
    // 0 and 1.
    outcome = game.GetSelectObj(*piece, to.row - from.row, to.column - from.column);
  }
  // Runs for refused drags too, so no selection carries over into the next swap.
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
      // Blasts have just gone off, so the board must settle again before it is tested for moves.
      continue;
    }
    // Despite the name, true means a move is still possible; false leads on to the shuffle.
    if (PD_DeadEnd(scene)) return MoveEnd::Still;
    scene.objGeneration().Shuffle();
    // A shuffle that cannot build a move gives the level up at once, leaving input blocked.
    if (flags.wait) return MoveEnd::Lost;
  }
  return MoveEnd::NotStill;
}

}  // namespace sweetfall::testing
