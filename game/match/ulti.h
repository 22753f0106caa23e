#pragma once
// The areas special candies reach, the removal filter, and the combination class of two
// swapped pieces.
//
// The finders read the board of `scene` (pieces, floors, top blockers) and return new ordered
// lists owned by the caller; they never change anything. A finder takes a cell only if it lies
// on the board and holds a piece, whatever else it holds: holes, empty cells and blockers do
// not stop a line, and pieces under a top blocker are listed (removal lets the blocker take the
// hit). A list may hold one piece twice where the area overlaps itself; the removal filter
// keeps the first. The centre is the cell of the piece passed in.
//
// The pieces are pool pieces of the scene: the pointers stay valid for the scene's life.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/cell.h"
#include "game/match/skill_types.h"

namespace sf {
class Random;
}

namespace sweetfall {

class GameScene;
class Obj;
struct ShuffleData;

class Ulti {
 public:
  Ulti() = delete;

  // --- Areas of the specials ---
  // The centre's row without the centre, nearest first: left, right, second left, ... (H_SKILL).
  static std::vector<Obj*> GetObjLittleH_Skill(GameScene& scene, const Obj& centre);
  // The centre's column without the centre, nearest first: below, above, ... (V_SKILL).
  static std::vector<Obj*> GetObjLittleV_Skill(GameScene& scene, const Obj& centre);
  // The cells of those two lines, in the same order, whether or not a piece is there.
  static std::vector<Cell> GetObjLittleH_Skill_Pos(GameScene& scene, const Obj& centre);
  static std::vector<Cell> GetObjLittleV_Skill_Pos(GameScene& scene, const Obj& centre);
  // The ring of eight around the centre (X_SKILL, L_SKILL, T_SKILL): (r-1, c+1), (r-1, c),
  // (r-1, c-1), (r+1, c+1), (r+1, c), (r+1, c-1), (r, c+1), (r, c-1).
  static std::vector<Obj*> GetObjGround_L_Skill(GameScene& scene, const Obj& centre);
  // The three rows around the centre, each from column 0; the centre included.
  static std::vector<Obj*> GetObjBigH_Skill(GameScene& scene, const Obj& centre);
  // The three columns around the centre, each from row 0; the centre included.
  static std::vector<Obj*> GetObjBigV_Skill(GameScene& scene, const Obj& centre);
  // The 5 x 5 square around the centre without the centre; each ring's corners twice.
  static std::vector<Obj*> GetObjBigGround_Tian(GameScene& scene, const Obj& centre);
  // The booster lines, the centre included: the row from column 0 rightward, the column from
  // the top row down.
  static std::vector<Obj*> GetObjLittleH_PropsSkill(GameScene& scene, const Obj& centre);
  static std::vector<Obj*> GetObjLittleV_PropsSkill(GameScene& scene, const Obj& centre);
  // The pieces of one colour for a colour bomb, row 0 upward and each row from column 0. With
  // `colour` -1 the first candy (type 5 or less) in that order that is not a colour bomb and
  // not leaving (ReMoveIng, WaitRemove) decides the colour. Colour bombs are never listed, nor
  // pieces under a top blocker whose b_SelectByC is not "1"; other states are not tested.
  static std::vector<Obj*> GetObj_C_Skill(GameScene& scene, int colour);

  // --- Neighbours and cells ---
  // Up to the four neighbours of a piece, in order, held without a list on the heap: match
  // detection asks for them piece by piece across whole groups of one colour.
  class Neighbours {
   public:
    void push_back(Obj* piece) { pieces_[size_++] = piece; }
    Obj* const* begin() const { return pieces_.data(); }
    Obj* const* end() const { return pieces_.data() + size_; }

   private:
    std::array<Obj*, 4> pieces_{};
    std::size_t size_ = 0;
  };
  // The orthogonal neighbours below, above, left and right that have a floor and a piece of
  // the centre's type.
  static Neighbours GetObjGround(GameScene& scene, const Obj& centre);
  // The same without the type test.
  static Neighbours GetObjGround_NoType(GameScene& scene, const Obj& centre);
  // The cell is on the board and holds a piece.
  static bool CheckObjNull_Skill(GameScene& scene, int row, int col);
  // The cell is on the board, has a floor and holds a piece.
  static bool CheckCandyNull(GameScene& scene, int row, int col);

  // --- The removal filter ---
  // The pieces of `list` a special may take, in order: not WaitRemove, ReMoveIng or
  // WaitSkillTwoRemove, and with b_RemoveBySkill "1". Each is set to WaitRemove at once, so a
  // piece listed twice is kept once and a piece another area claimed is not claimed again.
  static std::vector<Obj*> RemoveState(GameScene& scene, const std::vector<Obj*>& list);

  // --- Pairs of specials ---
  // The two enumeration names in ascending order, joined by "_": "None_C_SKILL".
  static std::string GetSkillStr(SkillType a, SkillType b);
  // The combination class 0..6 of two swapped pieces: 0 no combo, 1 colour bomb + plain,
  // 2 two colour bombs, 3 colour bomb + special, 4 two line specials, 5 a line special + an
  // area special, 6 two area specials. Symmetric.
  static int PD_IsCSkill(const Obj& a, const Obj& b);
  static int PD_IsCSkill(SkillType a, SkillType b);

  // `a` from last to first, then `piece` if not null, then `b` in order.
  static std::vector<Obj*> ListPlus(const std::vector<Obj*>& a, const std::vector<Obj*>& b,
                                    Obj* piece);

  // --- Shuffle planning (game/match/ulti_shuffle.cpp) ---
  // The guaranteed move of a shuffle starting at (x = row, y = column): the first of the
  // sixteen templates whose change cell and two line cells all lie in `pos_List` (the
  // shufflable cells); nothing when none fits.
  static std::optional<ShuffleData> GetConnectionPos(int x, int y,
                                                     const std::vector<Cell>& pos_List);
  // Every cell of `tPos` is in `pos_List`.
  static bool PD_IsShuffleEndDropPos_X(const std::vector<Cell>& tPos,
                                       const std::vector<Cell>& pos_List);
  // A uniform random permutation in place: element i swaps with one of positions i .. n - 1.
  static void UpsetArr(sf::Random& random, std::vector<Cell>& arr);
  static void UpsetArr(sf::Random& random, std::vector<Obj*>& arr);
  static void UpsetArr(sf::Random& random, std::vector<std::string_view>& arr);
};

}  // namespace sweetfall
