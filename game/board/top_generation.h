#pragma once
// The top layer: blockers lying over pieces. A top blocker locks the piece under it, takes the
// hit when removal reaches that piece, and wears down key by key along its table chain
// (s_NextLevel) until a hit destroys it. Blockers whose b_RemoveByGroundSkill is "1" are also
// hit by removals next to them; curtains ("CL1" head and the "CL" cells below it) retract one
// cell per such hit. Every blocker takes at most one hit per removal tag until Clear.
//
// One TopGeneration per game scene. Init runs once per level after the grid (it builds the
// blockers only on cells with a floor tile); InitNext after the pieces are placed. Blockers live
// until destroyed or the scene ends; a TopObj* from TopObjArray stays valid until the next hit
// on the layer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/top_obj.h"
#include "game/level/cell.h"
#include "game/level/grid.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;

class TopGeneration {
 public:
  explicit TopGeneration(GameScene& scene);
  ~TopGeneration();
  TopGeneration(const TopGeneration&) = delete;
  TopGeneration& operator=(const TopGeneration&) = delete;

  // Creates the blockers and curtains of the level and the neighbour marks. A top key missing
  // from DataGameTop is an sf::DataError.
  void Init();
  // Sets every blocker's look for the piece now under it.
  void InitNext();

  // One direct hit on the cell's blocker; `removeStr` is the removal tag ("" = none, never
  // deduplicated). Destroying the blocker frees the piece under it (collecting a "J" piece in
  // goal type 3 levels) and tests it for matches at once.
  void DesTopObj(int row, int column, const std::string& removeStr);
  // One neighbour hit on each blocker in the listed cells, in order: a curtain cell retracts
  // its curtain, any other blocker takes a direct hit. Cells whose blocker is gone by the
  // time their turn comes are skipped.
  void DesTopObj(const std::vector<Cell>& tops, const std::string& removeStr);
  // The name the removal code uses for the neighbour hit.
  void DesTopObj_2(const std::vector<Cell>& tops, const std::string& removeStr) {
    DesTopObj(tops, removeStr);
  }
  // The cells left, right, above and below (row, column), in that order, whose blockers a
  // removal in this cell hits; empty unless the cell is marked in top_Data.
  std::vector<Cell> IsTopGround(int row, int column) const;
  // Rebuilds top_Data from the blockers.
  void RefreshTopData();
  // Forgets every recorded removal tag (when a move is accepted).
  void Clear();

  // --- Snapshot of a still board ---
  // Every blocker, row 0 first, columns ascending.
  [[nodiscard]] std::vector<SavedTop> SaveTops() const;
  // Replaces the layer by the saved blockers and curtains, with their looks for the pieces now
  // under them (restore the pieces first); the recorded removal tags are forgotten, as every
  // accepted move forgets them.
  void RestoreTops(const std::vector<SavedTop>& tops);

  // --- Layer state (read-only outside this class) ---
  // The blocker of each cell, or null.
  const Grid<TopObj*>& TopObjArray() const { return TopObjArray_; }
  TopObj* GetTop(int row, int column) const {
    return TopObjArray_.Contains(row, column) ? TopObjArray_.at(row, column) : nullptr;
  }
  // The cell has no blocker and touches one whose b_RemoveByGroundSkill is "1".
  bool top_Data(int row, int column) const { return top_Data_.at(row, column) != 0; }
  // The removal tags that have already hit each blocker.
  const std::map<const TopObj*, std::vector<std::string>>& removeStr_List() const {
    return removeStr_List_;
  }

 private:
  // Records `tag` for `top`; false when it was recorded already. An empty tag is never
  // recorded and never a repeat.
  bool RecordTag(const TopObj& top, const std::string& tag);
  // Puts a new blocker of `key` into the cell.
  TopObj& Create(int row, int column, const std::string& key);
  // Takes the blocker out of its cell and out of the tag lists, and destroys it.
  void Destroy(TopObj& top);
  void BuildCurtain(TopObj& head);
  // The head of the curtain that the "CL" blocker at `cell` belongs to, or null.
  TopObj* FindCurtainHead(Cell cell) const;
  void Retract(TopObj& head);

  void ShowChangedLook(TopObj& top);
  void ShowImage(TopObj& top, bool shown);
  // Replaces the blocker's animation by its type's animation, looping.
  void PlayTypeAnimation(TopObj& top);
  void RemoveAnimation(TopObj& top);
  // The type's animation played once over the blocker, removed after 1 s.
  void PlayOneShot(TopObj& top);
  // The type's break animation at the blocker's cell for 1 s.
  void PlayBreak(const TopObj& top);
  int TypeOf(const TopObj& top) const;
  bool PieceIsJ(int row, int column) const;

  GameScene& scene_;
  sf::Node* layer_ = nullptr;  // parent of every blocker's node, under the board node
  std::vector<std::unique_ptr<TopObj>> tops_;
  Grid<TopObj*> TopObjArray_;
  Grid<std::uint8_t> top_Data_;  // flags as bytes: a Grid<bool> cannot hand out references
  std::map<const TopObj*, std::vector<std::string>> removeStr_List_;
};

}  // namespace sweetfall
