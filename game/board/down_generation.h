#pragma once
// The down layer: blockers lying on the floor under the pieces. A removal hits the blocker
// under the removed piece; blockers whose b_RemoveByObj is "1" wear down along their table
// chain (s_NextLevelKey) or go. The spreading jam "D" is carried by removal events into every
// cell of the event, hidden at first, and revealed (counting toward goal type 1) when the piece
// over it is removed. Ice ("IC" keys) holds the collectibles under it.
//
// One DownGeneration per game scene; Init runs once per level. A DownObj* from downArray stays
// valid until that cell is hit or spread into.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/level/cell.h"
#include "game/level/grid.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;

struct Down {
  std::string Key;  // a row of DataGameDown
  Cell Position;
  int Type = 0;               // the key's type
  bool isAffectShow = false;  // a spread "D" has been revealed in this cell
  friend bool operator==(const Down&, const Down&) = default;
};

class DownObj {
 public:
  DownObj(GameScene& scene, Down record) : down(std::move(record)), scene_(scene) {}

  Down down;
  sf::NodeRef node;  // the blocker's picture at its cell; empty visual while hidden

  // Reveals a spread "D": once per blocker, it advances the goal of a goal type 1 level (at
  // once, without a flying icon) and shows the key's image.
  void ShowAffect();
  // Shows the image of the current key.
  void ShowImage();

 private:
  GameScene& scene_;
};

class DownGeneration {
 public:
  explicit DownGeneration(GameScene& scene);
  ~DownGeneration();
  DownGeneration(const DownGeneration&) = delete;
  DownGeneration& operator=(const DownGeneration&) = delete;

  // Creates the level's down blockers. A key missing from DataGameDown is an sf::DataError.
  void Init();

  // One hit on the cell's blocker: its sound and removal animation, then wear it down if its
  // b_RemoveByObj is "1", or reveal it if it is "D". True when the blocker is gone.
  bool DesDownObj(int row, int column);
  // Spreads `key` into the cell: a blocker of another key there is replaced by a hidden one of
  // `key`; with `isShowAffect` the cell's blocker is then revealed.
  void Affect(int row, int column, const std::string& key, bool isShowAffect);

  // --- Snapshot of a still board ---
  // Every blocker's record, row 0 first, columns ascending.
  [[nodiscard]] std::vector<Down> SaveDowns() const;
  // Replaces the layer by blockers of the saved records; a spread "D" not yet revealed stays
  // hidden.
  void RestoreDowns(const std::vector<Down>& downs);

  // The blocker of each cell, or null (read-only outside this class; the grid is the blockers'
  // only owner).
  const Grid<std::shared_ptr<DownObj>>& downArray() const { return downArray_; }
  DownObj* GetDown(int row, int column) const;

 private:
  DownObj& Create(int row, int column, const std::string& key, bool revealed);
  void ChangeKey(DownObj& down, const std::string& key);

  GameScene& scene_;
  sf::Node* layer_ = nullptr;  // parent of every down blocker's node, under the board node
  Grid<std::shared_ptr<DownObj>> downArray_;
};

}  // namespace sweetfall
