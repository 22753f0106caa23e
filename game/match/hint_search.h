#pragma once
// The search for a possible move on a settled board: whether any swap would still make a match
// (the dead-end test the level controller runs before ending a move) and which swap to show as
// the idle hint. Both try every piece with its neighbours below, above, left and right, through
// ObjGeneration::PD_CanRemoveAndSkill; pairs with a covered cell never count.
//
// The pieces returned are pool pieces of the scene: the pointers stay valid for its life.

#include <optional>
#include <vector>

namespace sweetfall {

class GameScene;
class Obj;

// True when at least one move exists (GameManager::PD_DeadEnd); false for a dead end, which
// logs "死局~~~". Pieces are tried column 0 first, each column from row 0 upward.
bool PD_DeadEnd(GameScene& scene);

// A move to hint: `obj1` swapped with its neighbour `obj2` lines up with `warnObjs`.
struct MoveHint {
  Obj* obj1 = nullptr;
  Obj* obj2 = nullptr;
  std::vector<Obj*> warnObjs;
};

// The first hit of, in order: a move of a special (specials column 0 first, each column from
// row 0); a strong move (one that uses or makes a special) of any piece, the pieces in a random
// order; any move, in the same random order. Nothing on a dead board.
std::optional<MoveHint> FindMoveHint(GameScene& scene);

}  // namespace sweetfall
