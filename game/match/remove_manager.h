#pragma once
// Match detection and removal of one game scene.
//
// Match detection decides, for one piece at a time, whether it stands in a line of three or
// more or in a 2 x 2 square of one type, which pieces the match takes, whether it makes a
// special and on which cell, and which specials inside it fire. It only marks pieces
// (ReMoveIng, or WaitRemove for the pieces flying into a new special) and registers the event:
// a new removal tag on every piece it takes, the combo count and its sound, the score and the
// spreading of the down layer.
//
// The removal pass then takes the marked pieces off the board and applies what their removal
// causes: the top blocker over a piece takes the hit instead of it, neighbouring top blockers
// and pieces are hit, the down layer and the collectible under it react, multi-stage pieces
// lose a stage, goal pieces go to the goal display, and the linked "SJ" families and the
// "MFG1" piece run their own timed removals. Every hit applies at most once per removal tag.
//
// Lifetime. One RemoveManager per scene, which must outlive it; its tasks run on the scene's
// scheduler and die with it. The pieces it handles are pool pieces (see PoolManager): pointers
// stay valid for the scene's life. Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/vec.h"
#include "game/level/cell.h"
#include "game/level/levels_type.h"
#include "game/match/skill_types.h"

namespace sweetfall {

class GameScene;
class Obj;

class RemoveManager {
 public:
  // The combo count, and so the number of the combo sound, never goes above this.
  static constexpr int kMaxCombo = 12;
  // The excluded cell of a square test that has none.
  static constexpr Cell kNoExcludedCell{100, 100};

  explicit RemoveManager(GameScene& scene);
  ~RemoveManager();
  RemoveManager(const RemoveManager&) = delete;
  RemoveManager& operator=(const RemoveManager&) = delete;

  // --- Removal events ---
  int RemoveNumber = 0;         // the next removal event's number; its text is the event's tag
  int comboCount = 0;           // events registered since the start of the move, at most 12
  int removeDesCountPool = 0;   // 1 while a removal pass is wanted
  sf::TaskHandle removeDesCor;  // the running removal pass, if any

  // The next event number; counts it.
  int GetRemoveNumber() { return RemoveNumber++; }
  int ComboCount() const { return comboCount; }
  // Start of every move: event numbers and the combo count restart.
  void Clear();

  // --- Match detection ---
  // Tests `mObj` for a match and asks for a removal pass. False while a colour bomb + colour
  // bomb combo runs, for a piece already ReMoveIng, and when nothing matched.
  bool CheckObj(Obj* mObj);
  // CheckObj on every piece, row 0 first, each row from column 0; true when any matched.
  bool RefreshRemoveObj();
  // The match test without CheckObj's guards and without asking for a removal pass: true when
  // a special was made, or when `obj` itself is taken by the match.
  bool NewCheckObj(Obj& obj);

  // The special a match group makes and the piece that becomes it.
  struct SkillChoice {
    SkillType nowSkillType = SkillType::None;  // None: the match makes no special
    Obj* nowObjs = nullptr;
  };
  // Grows the match group from `obj` and picks the special: the largest shape value of the
  // group's plain pieces, ties to the piece added first (so `obj` itself wins a tie).
  SkillChoice GetSkill(Obj& obj);
  // The special the lines through `obj` at its own cell make (its shape value).
  SkillType CheckSearchSkill(const Obj& obj) const;

  // Whether a piece of `type` at (row, col) completes a 2 x 2 square; `pos` receives the
  // square's cell diagonal to (row, col). For a swap test, (y_row, y_col) is the cell the
  // piece comes from, where its partner (the piece now at (row, col)) will stand: that cell
  // counts only if the partner is of `type` too. kNoExcludedCell when there is no swap.
  bool Pd_FSkill(int row, int col, int type, int y_row, int y_col, Cell& pos) const;
  // Pd_FSkill with no excluded cell.
  bool GetXSkill(int row, int col, int type, Cell& pos) const;
  // Whether the three other cells `poss` of a square through (n_row, n_col) qualify for `type`.
  bool IsFSkill(const std::array<Cell, 3>& poss, int type, int n_row, int n_col, int y_row,
                int y_col) const;

  // Shows the special already written into `mObj`'s skillType.
  void Change(Obj& mObj);
  // Fires each special in order through the specials manager.
  void RemoveSkill(const std::vector<Obj*>& skillList);

  // Registers one removal event for `desObjs` (nothing when empty): a new tag on every piece,
  // then SetDownAffect with their cells as the event's cells and head cells.
  void SetDownAffect_2(const std::vector<Obj*>& desObjs);
  // The rest of registering an event: the combo count and its sound "combo_sound1" ..
  // "combo_sound12", the score 50 + 50 x max(0, cells - 3), and in levels that spread their
  // down layer, the spreading of the kind found under the first head cell that has one into
  // every cell of `vsPos`.
  void SetDownAffect(const std::vector<Cell>& vsPos, const std::vector<Cell>& headPos);

  // --- Removal ---
  // Asks for a removal pass: starts one at once (its first sweep runs inside this call) or,
  // while one is running, makes it sweep once more when it ends.
  void AddRemobeDes();
  // True while a removal pass runs.
  bool RemoveDesRunning() const { return removeDesRunning_; }
  // Takes a ReMoveIng piece off the board, or lets its top blocker take the hit. With
  // `desGround` the top blockers around the cell are hit too. True when the piece left.
  bool Remove(Obj* mObj, bool desGround);
  // Takes the piece off the board, by its key: goal pieces, the "SJ" families and "MFG1" have
  // their own ways; a piece whose can_Des is false stays and returns to None.
  void DesObjGame(Obj& obj);
  // Empties the piece's cell if the grid still holds it there, and forgets its tags; the piece
  // object itself is left to the caller (pooled or destroyed).
  void EmptyCellOf(Obj& piece);

  // --- Goal pieces: each does nothing when the cell holds nothing to collect ---
  // The collectible covering the cell (goal type 2).
  void DesCollectObj(int row, int col);
  // A finished "S4" piece (goal type 5): destroyed, its cell emptied.
  void DesS4Obj(int row, int col);
  // An "MB" piece (goal type 8): its icon; the piece leaves the normal way.
  void DesMBObj(int row, int col);
  // A "YU1" fish (goal type 7): "obj_fish_out", destroyed, its cell emptied.
  void DesYUObj(int row, int col);
  // A "J" piece freed from its top blocker (goal type 3): "obj_cherry_out", destroyed, emptied.
  void DesJObj(int row, int col);
  // An "H" piece at the bottom (goal type 4): "obj_waffle_collect", destroyed, emptied; its
  // icon starts 0.5 s later.
  void DesHObj(int row, int col);

  // --- Timed removals; start them on the scene's scheduler ---
  // Breaks a linked family one piece every 0.02 s, then asks gravity to run.
  sf::Task SjRemoveIE(std::vector<Obj*> objs);
  // Removes the pieces still on the board one every 0.05 s, then asks gravity to run.
  sf::Task RemoveMFGIE(std::vector<Obj*> downAffect);
  // Spreads and reveals the jam "D" into each cell, one every 0.05 s.
  sf::Task AffectIE(std::vector<Cell> objs1_Pos);

 private:
  // The removal pass: sweeps the board (column 0 first, each column from row 0) removing the
  // marked pieces, asks gravity to run, and repeats while another pass was asked for.
  sf::Task RemoveDes();
  // The pieces of `obj`'s row and column lines at its own cell that are at rest.
  std::vector<Obj*> RowLine(const Obj& obj) const;
  std::vector<Obj*> ColumnLine(const Obj& obj) const;
  // The down layer at the cell of a new special.
  void DownAtNewSkill(Cell cell);
  // Collects the cell's collectible if no ice holds it any more.
  void CollectIfClear(Cell cell);
  // The "MFG1" piece's removal: its row and column lines and the jam spreading.
  void RemoveMFG(Obj& obj);
  // Plays `sound` (if any), sends a goal icon of `goal` from the piece at (row, col) after
  // `iconDelay` seconds (levels of that goal type only), destroys the piece and empties its
  // cell; false when the cell holds no piece.
  bool CollectPiece(int row, int col, std::string_view sound, LevelsType goal, double iconDelay);
  sf::Task SendIconLater(double seconds, LevelsType goal, sf::Vec3 from);
  bool IsGoalType(LevelsType goal) const;
  bool CellHasTop(Cell cell) const;

  GameScene& scene_;
  bool removeDesRunning_ = false;
};

}  // namespace sweetfall
