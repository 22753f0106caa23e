/*
 * Turns a special's area into the pieces standing there, claims those pieces for removal, and
 * classes pairs of specials. An area finder takes the centre piece's cell and the level's board
 * size, gets the cells from the geometry functions, and looks them up through PiecesOn. The
 * finders only read the scene; RemoveState is the step that changes pieces, so a finder's list is
 * still a set of candidates until it has gone through there.
 */
#include "game/match/ulti.h"

#include <algorithm>

#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_game_top.h"
#include "game/level/level_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_area.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

Size BoardSize(GameScene& scene) { return scene.levelManager().GetSize(); }

// The pieces on `cells`, in order, skipping empty cells.
std::vector<Obj*> PiecesOn(GameScene& scene, const std::vector<Cell>& cells) {
  std::vector<Obj*> pieces;
  const ObjGeneration& generation = scene.objGeneration();
  for (const Cell cell : cells) {
    // Empty cells leave no gap, so an index into the result does not match the same index into
    // `cells`. A cell listed twice gives its piece twice.
    if (Obj* piece = generation.GetObj(cell.row, cell.column)) pieces.push_back(piece);
  }
  return pieces;
}

bool IsColourBomb(const Obj& piece) { return piece.data.skillType == SkillType::C_SKILL; }

// Narrower than the test in RemoveState: an area special in WaitSkillTwoRemove does not count as
// leaving, so it can still decide a colour bomb's colour.
bool IsLeaving(ObjState state) {
  return state == ObjState::ReMoveIng || state == ObjState::WaitRemove;
}

// A colour bomb passes over the piece under a top blocker unless the blocker lets it pick it.
bool HiddenFromColourBomb(GameScene& scene, int row, int col) {
  const TopObj* top = scene.topGeneration().GetTop(row, col);
  return top != nullptr && scene.tables().Instance<DataGameTop>().GetKeyAndType(
                               top->top.Key, DataGameTopType::b_SelectByC) != "1";
}

bool IsLineSkill(SkillType skill) {
  return skill == SkillType::H_SKILL || skill == SkillType::V_SKILL;
}

}  // namespace

std::vector<Obj*> Ulti::GetObjLittleH_Skill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, GetObjLittleH_Skill_Pos(scene, centre));
}

std::vector<Obj*> Ulti::GetObjLittleV_Skill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, GetObjLittleV_Skill_Pos(scene, centre));
}

std::vector<Cell> Ulti::GetObjLittleH_Skill_Pos(GameScene& scene, const Obj& centre) {
  return RowLineCells(centre.data.cell(), BoardSize(scene));
}

std::vector<Cell> Ulti::GetObjLittleV_Skill_Pos(GameScene& scene, const Obj& centre) {
  return ColumnLineCells(centre.data.cell(), BoardSize(scene));
}

std::vector<Obj*> Ulti::GetObjGround_L_Skill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, RingCells(centre.data.cell(), BoardSize(scene)));
}

// The centre piece is in its own list here; RemoveState drops it if it is already claimed or
// waiting for its second blast.
std::vector<Obj*> Ulti::GetObjBigH_Skill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, ThreeRowCells(centre.data.cell(), BoardSize(scene)));
}

std::vector<Obj*> Ulti::GetObjBigV_Skill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, ThreeColumnCells(centre.data.cell(), BoardSize(scene)));
}

std::vector<Obj*> Ulti::GetObjBigGround_Tian(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, TianCells(centre.data.cell(), BoardSize(scene)));
}

std::vector<Obj*> Ulti::GetObjLittleH_PropsSkill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, WholeRowCells(centre.data.cell(), BoardSize(scene)));
}

std::vector<Obj*> Ulti::GetObjLittleV_PropsSkill(GameScene& scene, const Obj& centre) {
  return PiecesOn(scene, WholeColumnCells(centre.data.cell(), BoardSize(scene)));
}

std::vector<Obj*> Ulti::GetObj_C_Skill(GameScene& scene, int colour) {
  std::vector<Obj*> pieces;
  const Size board = BoardSize(scene);
  const ObjGeneration& generation = scene.objGeneration();
  for (int row = 0; row < board.height; ++row) {
    for (int col = 0; col < board.width; ++col) {
      Obj* piece = generation.GetObj(row, col);
      if (piece == nullptr || HiddenFromColourBomb(scene, row, col)) continue;
      // Runs until a piece sets the colour. If none qualifies, `colour` stays -1, each piece is
      // skipped, and the list comes back empty.
      if (colour == -1) {
        if (IsLeaving(piece->data.objState()) || IsColourBomb(*piece) ||
            piece->data.type > kLastCandyType) {
          continue;
        }
        // No `continue` here: the deciding piece goes on to the test below and becomes the first
        // entry of the list. Pieces passed over before it are not looked at again, even if they
        // have the same colour.
        colour = piece->data.type;
      }
      if (piece->data.type == colour && !IsColourBomb(*piece)) pieces.push_back(piece);
    }
  }
  return pieces;
}

Ulti::Neighbours Ulti::GetObjGround(GameScene& scene, const Obj& centre) {
  Neighbours neighbours;
  for (Obj* piece : GetObjGround_NoType(scene, centre)) {
    if (piece->data.type == centre.data.type) neighbours.push_back(piece);
  }
  return neighbours;
}

Ulti::Neighbours Ulti::GetObjGround_NoType(GameScene& scene, const Obj& centre) {
  const Size board = BoardSize(scene);
  // CheckCandyNull's test, with the two layers fetched once: match detection and the move
  // search ask this of every piece they look at.
  const ObjGeneration& generation = scene.objGeneration();
  const GridGeneration& grid = scene.gridGeneration();
  Neighbours neighbours;
  // Neighbours has room for four pieces and its push_back checks no bound; this loop adds at most
  // one piece for each of the four cells.
  for (const Cell cell : NeighbourCells(centre.data.cell())) {
    if (!OnBoard(cell, board)) continue;
    Obj* piece = generation.GetObj(cell.row, cell.column);
    if (piece != nullptr && !grid.CheckFloorNull(cell.row, cell.column)) {
      neighbours.push_back(piece);
    }
  }
  return neighbours;
}

// True means that a piece is there, the opposite of what the name suggests; CheckCandyNull reads
// the same way.
bool Ulti::CheckObjNull_Skill(GameScene& scene, int row, int col) {
  return scene.objGeneration().GetObj(row, col) != nullptr;
}

bool Ulti::CheckCandyNull(GameScene& scene, int row, int col) {
  return CheckObjNull_Skill(scene, row, col) && HasFloor(scene, row, col);
}

std::vector<Obj*> Ulti::RemoveState(GameScene& scene, const std::vector<Obj*>& list) {
  std::vector<Obj*> kept;
  for (Obj* piece : list) {
    const ObjState state = piece->data.objState();
    // Pieces at rest, moving or falling pass this test, so a special can claim a piece in
    // mid-fall.
    if (state == ObjState::WaitRemove || state == ObjState::ReMoveIng ||
        state == ObjState::WaitSkillTwoRemove) {
      continue;
    }
    // A piece refused here keeps its state, since the claim comes after both tests.
    if (!ObjFlag(scene, piece->data.key, DataGameObjType::b_RemoveBySkill)) continue;
    // Claiming inside the loop is what removes repeats: for the list A, B, A the second A is
    // already WaitRemove, and the result is A, B. Running the filter again on the same list would
    // return nothing, so the first result has to be kept.
    piece->data.SetObjState(ObjState::WaitRemove);
    kept.push_back(piece);
  }
  return kept;
}

std::string Ulti::GetSkillStr(SkillType a, SkillType b) {
  // Ordering by value makes the name independent of which piece was dragged: H_SKILL with C_SKILL
  // gives "H_SKILL_C_SKILL" either way round.
  if (b < a) std::swap(a, b);
  std::string name(SkillTypeName(a));
  name += '_';
  name += SkillTypeName(b);
  return name;
}

int Ulti::PD_IsCSkill(const Obj& a, const Obj& b) {
  return PD_IsCSkill(a.data.skillType, b.data.skillType);
}

int Ulti::PD_IsCSkill(SkillType a, SkillType b) {
  // The tests below rely on a <= b. None is the smallest value and C_SKILL the largest, so a plain
  // partner is always `a`, and `a` can be a colour bomb only if `b` is one too.
  if (b < a) std::swap(a, b);  // by enumeration value, as in the pair's name
  if (a == SkillType::None && b == SkillType::None) return 0;
  if (a == SkillType::None && b == SkillType::C_SKILL) return 1;
  if (a == SkillType::C_SKILL) return 2;  // both are colour bombs
  if (b == SkillType::C_SKILL) return 3;  // a colour bomb and another special
  // Colour bombs are settled by now, so this is a plain piece with an ordinary special, which
  // makes no combo. Past this line both pieces carry a special.
  if (a == SkillType::None) return 0;
  if (IsLineSkill(a) && IsLineSkill(b)) return 4;
  // Exactly one is a line special here, as the pair of two returned above. V_SKILL with X_SKILL is
  // ordered to X_SKILL, V_SKILL and gives 5; X_SKILL with L_SKILL falls through to 6.
  if (IsLineSkill(a) || IsLineSkill(b)) return 5;
  return 6;
}

std::vector<Obj*> Ulti::ListPlus(const std::vector<Obj*>& a, const std::vector<Obj*>& b,
                                 Obj* piece) {
  // Reversing `a` turns two lists that run outward from a piece into one line from end to end: a =
  // 1, 2, 3 with piece 9 and b = 4, 5 gives 3, 2, 1, 9, 4, 5.
  std::vector<Obj*> joined(a.rbegin(), a.rend());
  if (piece != nullptr) joined.push_back(piece);
  joined.insert(joined.end(), b.begin(), b.end());
  return joined;
}

}  // namespace sweetfall
