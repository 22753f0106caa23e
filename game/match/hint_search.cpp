/*
 * Searches the board for a swap that would match. Both entry points list the pieces first and hand
 * the list to one helper, which stops at the first pair the generation accepts; the order of the
 * list therefore decides which move is found.
 */
#include "game/match/hint_search.h"

#include "engine/core/log.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

// Every piece of the board, column 0 first and each column from row 0 upward.
std::vector<Obj*> PiecesByColumn(const ObjGeneration& generation) {
  std::vector<Obj*> pieces;
  for (int col = 0; col < generation.objArray().columns(); ++col) {
    for (int row = 0; row < generation.objArray().rows(); ++row) {
      if (Obj* piece = generation.GetObj(row, col)) pieces.push_back(piece);
    }
  }
  return pieces;
}

// The first of `pieces` that is a move with one of its neighbours.
std::optional<MoveHint> FirstMove(GameScene& scene, const std::vector<Obj*>& pieces,
                                  bool pd_Skill) {
  ObjGeneration& generation = scene.objGeneration();
  for (Obj* obj1 : pieces) {
    for (Obj* obj2 : Ulti::GetObjGround_NoType(scene, *obj1)) {
      // Each pair starts with a fresh hint, so pieces gathered for a refused pair cannot end up in
      // warnObjs of the next one.
      MoveHint hint{obj1, obj2, {}};
      if (generation.PD_CanRemoveAndSkill(*obj1, *obj2, hint.warnObjs, pd_Skill, 2)) return hint;
    }
  }
  return std::nullopt;
}

}  // namespace

bool PD_DeadEnd(GameScene& scene) {
  if (FirstMove(scene, PiecesByColumn(scene.objGeneration()), false)) return true;
  scene.log().Debug("死局~~~");
  return false;
}

std::optional<MoveHint> FindMoveHint(GameScene& scene) {
  std::vector<Obj*> pieces = PiecesByColumn(scene.objGeneration());
  std::vector<Obj*> specials;
  for (Obj* piece : pieces) {
    if (piece->data.skillType != SkillType::None) specials.push_back(piece);
  }
  if (std::optional<MoveHint> hint = FirstMove(scene, specials, false)) return hint;

  // Only the local list is shuffled, not the board. The specials were copied out before this and
  // keep their column order, while the two searches below share one random order.
  Ulti::UpsetArr(scene.hintRandom(), pieces);
  if (std::optional<MoveHint> hint = FirstMove(scene, pieces, true)) return hint;
  return FirstMove(scene, pieces, false);
}

}  // namespace sweetfall
