#pragma once
// The board's piece store of one scene: the grid objArray that every part of the match engine
// reads, written only through PlaceObj, MoveObj, ClearObj and SwapCandyPosition, which keep it
// and each piece's pos in step, the initial fill, the refill that drops new pieces in from the top,
// random conversions of candies into specials, swap validation, and (implemented beside it) removal
// hits, the move test and the shuffle.
//
// Ownership. The pieces belong to the pool (poolManager()); objArray holds non-owning pointers,
// null for an empty cell, and is made once per successful fill, then changed cell by cell. The
// generation lives as long as its scene, which must outlive it; everything it starts on the
// scene's scheduler and tween runner ends with the scene.
//
// Failures. A fill whose keys cannot be drawn in 1001 attempts, and a level with an empty spawn
// table, are level data errors: Init throws sf::DataError naming the level.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "engine/scene/vec.h"
#include "game/board/board_pieces.h"
#include "game/level/cell.h"
#include "game/level/create_skill_type.h"
#include "game/level/grid.h"
#include "game/match/skill_types.h"

namespace sweetfall {

class GameScene;
class Obj;
class PoolManager;
class SkillHandoff;
struct PiecesSnapshot;

// A planned shuffle: three candies of one colour go to targetPos (the first is the cell the
// guaranteed move starts from) and one of another colour to changePos.
struct ShuffleData {
  std::vector<Cell> targetPos;
  Cell changePos;
};

class ObjGeneration : public BoardPieces {
 public:
  // Draws, fills and refills try this many times.
  static constexpr int kCreateTries = 1001;
  // RandomCandy's and ObjInstantiateInit's answer when no key could be drawn.
  static constexpr std::string_view kCreateError = "CreateError";
  // GetMapKey's and GetDropTmpKey's answer outside the board; it never equals a key.
  static constexpr std::string_view kError = "ERROR";

  explicit ObjGeneration(GameScene& scene);
  ~ObjGeneration() override;
  ObjGeneration(const ObjGeneration&) = delete;
  ObjGeneration& operator=(const ObjGeneration&) = delete;

  // --- Board state ---
  Grid<std::optional<std::string>> _ObjArray;  // keys decided by the fill; empty = unset
  Grid<CreateSkillType> _objSkillArray;        // the special each cell's piece is born with
  bool isInitEnd = false;                      // the fill has decided its keys
  std::vector<Obj*> buildColLastGameDic;       // per column, the last piece spawned above it
  // Per piece, the removal tags already applied to it; emptied at the start of every move.
  std::unordered_map<const Obj*, std::vector<std::string>> removeStr_List;
  ShuffleData shuffleData;  // the last shuffle plan

  PoolManager& poolManager() { return *poolManager_; }

  // [row, column]; null = empty cell. An on-board piece's pos is the cell that holds it.
  const Grid<Obj*>& objArray() const { return objArray_; }
  // The piece at (row, col), or null when the cell is empty or off the board.
  Obj* GetObj(int row, int col) const {
    return objArray_.Contains(row, col) ? objArray_.at(row, col) : nullptr;
  }
  bool OnBoard(int row, int col) const { return objArray_.Contains(row, col); }

  // --- Board writes ---
  // Puts `piece` into (row, col): the cell holds it and its pos is the cell.
  void PlaceObj(Obj& piece, int row, int col);
  // Takes `piece` out of its cell (emptied only while it still holds the piece) into (row, col).
  void MoveObj(Obj& piece, int row, int col);
  // Empties the piece's cell while it still holds the piece.
  void ClearObj(const Obj& piece);

  // --- The pieces as the blocker layers see them (game/match/obj_board_pieces.cpp) ---
  bool HasPieceAt(int row, int column) const override;
  bool PieceKeyIs(int row, int column, std::string_view key) const override;
  bool PassedPortalExit(int row, int column, Cell exit) const override;
  // A freed goal piece "J" of a goal-type-3 level is collected; any other piece's state is
  // cleared. Then the piece is tested for a match.
  void FreePiece(int row, int column) override;
  void TestPieceForMatch(int row, int column) override;

  // --- Initial fill ---
  // Fills the board (ObjInit until it succeeds), then makes buildColLastGameDic. Throws
  // sf::DataError when the spawn table is empty or 1001 attempts fail.
  void Init();
  // One attempt: 0 on success, 1 when a cell got no key.
  int ObjInit();
  // The key decided for (row, col), or "CreateError".
  std::string ObjInstantiateInit(int row, int col);
  // Puts a piece of `skey` with the special `iCreateSkillType` on (row, col).
  void ObjInstantiate(int row, int col, std::string_view skey, CreateSkillType iCreateSkillType);
  // A spawn key for (x = row, y = column) that makes no ready-made line or square and is not
  // `mkey` ("" = any), or "CreateError" after 1001 rejected draws.
  std::string RandomCandy(int x, int y, std::string_view mkey);
  // The key that counts at a cell during generation ("A_B".."F_B" read as "A".."F"); "ERROR"
  // off the board; "" for an empty cell once the pieces exist.
  std::string GetMapKey(int x, int y) const;

  // --- Refill ---
  // One new piece per listed cell: columns ascending, rows lowest first.
  void BuildObj(const std::map<int, std::vector<int>>& col_Dic);
  // A new piece for (row, col), already falling in from above the column.
  Obj* ObjInstantiate_Top(int col, int row);
  // The key of the piece at a cell; "ERROR" when empty or off the board. A view of the piece's
  // key: valid while the piece keeps it.
  std::string_view GetDropTmpKey(int x, int y) const;
  // The world height a new piece of column `col` starts at: one cell above the top row, or one
  // cell above `last` (the column's previous new piece) while that is still above the top row.
  float GetTopBuildPos(int col, const Obj* last) const;

  // --- Random conversion into a special ---
  // A random plain candy at rest and not under a top blocker becomes `skillType` (with sound and
  // the conversion effect); null when there is none.
  Obj* RangeChangeSkill(SkillType skillType);
  // The same with the end-of-level spark effect.
  Obj* WinRangeChangeSkill(SkillType skillType);

  // Forgets all applied removal tags (start of every move).
  void Clear() { removeStr_List.clear(); }

  // --- Swaps ---
  // The piece whose node lies under `world` (the touch point in world units), or null.
  Obj* GetTouchObj(sf::Vec2 world) const;
  // The two pieces' cells are at most one apart.
  bool DistanceChecker(const Obj& a, const Obj& b) const;
  // Validates the swap of `a` (the dragged piece) with its neighbour `b`; accepted swaps are
  // animated, written into the grid and handed on; refused ones swap back.
  bool RuleChecker(Obj& a, Obj& b);
  // Exchanges the pieces' pos and their grid entries.
  void SwapCandyPosition(Obj& a, Obj& b);
  // Whether `piece`, moved to `position`, has at least `count` same-type pieces at rest in its
  // row or column line there (itself not counted); false for a type above 6.
  bool PD_CanRemove(const Obj& piece, Cell position, int count) const;
  // Hands an accepted swap to match detection: after 0.3 s, the match test on a (if list1 has
  // more than one piece) and on b (if list2 has), then one frame. Start it on the scheduler.
  sf::Task CandyProcess(std::vector<Obj*> list1, std::vector<Obj*> list2, Obj* a, Obj* b);
  // Hands a special pair of class `c` (1..6) to the specials manager; `a` is the dragged piece.
  void SkillTypePD(int c, Obj& a, Obj& b);
  // Where special pairs go; must outlive every swap. A special swap without one is a
  // std::logic_error.
  void SetSkillHandoff(SkillHandoff* handoff) { skillHandoff_ = handoff; }
  SkillHandoff* skillHandoff() const { return skillHandoff_; }

  // --- Removal hits (game/match/obj_generation_removal.cpp) ---
  // The neighbours (left, right, above, below) that a removal at (row, col) hits: existing
  // pieces with b_ByGroundRemove; empty when there are none.
  std::vector<Obj*> IsObjGround(int row, int col) const;
  void DesGroundObjObj(const std::vector<Obj*>& objs, const std::string& removeStr);
  // True when the hit destroys the piece; false when it only changed it or was a repeat.
  bool DesObjObj(Obj& obj, const std::string& removeStr);
  // The linked family of an "SJ5" or "SJ10" piece, starting with it.
  std::vector<Obj*> GetGroundObjs_SJ(Obj& obj) const;

  // --- Snapshot of a still board (game/match/obj_generation_snapshot.cpp) ---
  PiecesSnapshot SavePieces() const;
  // Replaces every piece of the board by the saved ones, each made anew by the pool and placed
  // through PlaceObj, then given its saved record, its strawberries and its ball's charge; the
  // pending keys and the columns' last spawned pieces become the saved ones. The board must be
  // still, and the level the one the snapshot was taken of.
  void RestorePieces(const PiecesSnapshot& snapshot);

  // --- Move test and shuffle (game/match/shuffle.cpp) ---
  // Whether swapping obj1 into obj2's cell is a move; warnObjs receives the pieces that would
  // match.
  bool PD_CanRemoveAndSkill(Obj& obj1, Obj& obj2, std::vector<Obj*>& warnObjs, bool pd_Skill,
                            int count);
  // Starts the shuffle task ShuffleIE.
  void Shuffle();
  sf::Task ShuffleIE();
  // The first cell of `pos_List` (in order) from which a guaranteed move can be built.
  std::optional<ShuffleData> FindJunction(const std::vector<Cell>& pos_List) const;
  // The level is lost because no shuffle is possible. False when the level was already won and
  // the board must still settle.
  bool Lose();

 private:
  Obj* ConvertRandomCandy(SkillType skillType, std::string_view effect);
  // The spawn keys of the level in file order, in one list kept for every draw (a refill asks
  // for them once per piece); sf::DataError when there are none. The list is valid until the
  // next call.
  std::vector<std::string_view>& SpawnKeys();
  bool CellHasTop(int row, int col) const;
  std::string LevelSource() const;

  // Pieces draw only inside the board's rectangle.
  void ClipPiecesToTheBoard();

  GameScene& scene_;
  sf::Node& piecesLayer_;  // "Objs", the parent of every piece's node
  std::unique_ptr<PoolManager> poolManager_;
  SkillHandoff* skillHandoff_ = nullptr;
  Grid<Obj*> objArray_;
  std::vector<std::string_view> spawnKeys_;  // SpawnKeys' list, views of the level's table
};

}  // namespace sweetfall
