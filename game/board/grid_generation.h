#pragma once
// The board's cells, built from the floor and portal layers of the level model: which cells
// have a floor tile, which are holes that pieces fall through, the border around the playable
// area, the portal pairs that carry falling pieces across the board, and the collectibles
// lying on the floor. It also holds the board geometry that maps a cell to the world.
//
// One GridGeneration per game scene, created after the scene's LevelManager, whose board hooks
// it installs (so loading a level sets the geometry and the framing). Init runs once per level,
// after the level model exists; the grids then live until the scene ends. Floors, portals and
// markers never change during play; the collectibles leave as they are collected.
//
// Every operation takes (row, column) except CheckFloorNull_Edge, which takes (column, row).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/board/board_geometry.h"
#include "game/board/border.h"
#include "game/board/collect_obj.h"
#include "game/board/floor_obj.h"
#include "game/level/cell.h"
#include "game/level/grid.h"

namespace sweetfall {

class GameScene;

class GridGeneration {
 public:
  explicit GridGeneration(GameScene& scene);
  ~GridGeneration();
  GridGeneration(const GridGeneration&) = delete;
  GridGeneration& operator=(const GridGeneration&) = delete;

  // Builds floors, collectibles, portals, the border and, for goal type 4, the goal line. A
  // floor key missing from DataGameFloor, a portal cell whose pair number is not a number and
  // a collectible reaching outside the board are sf::DataErrors that stop the build.
  void Init();

  // --- Cell tests ---
  // The cell has no floor tile.
  bool CheckFloorNull(int row, int column) const {
    return !floorObjArray_.at(row, column).has_value();
  }
  // The cell is outside the board or has no floor tile. Note the argument order.
  bool CheckFloorNull_Edge(int column, int row) const;
  // The cell has no floor tile and pieces may fall through it. Inline: gravity asks it of
  // every cell it passes.
  bool CheckFloorIs_MoveDown(int row, int column) const {
    return CheckFloorNull(row, column) && moveDown_.at(row, column) != 0;
  }
  // The cell's floor key lets pieces fall through, tile or not.
  bool CheckFloorIs_MoveDown_(int row, int column) const {
    return moveDown_.at(row, column) != 0;
  }

  // --- Portals ---
  // The cell is an entrance whose pair has an open exit that holds no piece: `exit` receives
  // it, the portal effect plays and the result is true. Otherwise false, `exit` unchanged.
  bool PD_IsPortal(int row, int column, Cell& exit);
  // The cell is an exit with no piece and no top blocker on it.
  bool PD_portal_A(int row, int column) const;
  // The cell above is an entrance whose pair has an open exit.
  bool PD_portal_B(int row, int column) const;
  // The cell is an exit, open or not.
  bool PD_portal_A_Build(int row, int column) const;
  // Some piece in a column above one of the pair's entrances (not under a top blocker) has
  // already come out of this exit.
  bool PD_portal_B_UpObjCanDrop(int row, int column) const;

  // --- Board state (read-only outside the board code) ---
  const Grid<std::optional<FloorObj>>& floorObjArray() const { return floorObjArray_; }
  // The collectible covering each cell, or null; the pointers live until the collectible is
  // collected or the scene ends.
  const Grid<CollectObj*>& collectArray() const { return collectArray_; }
  // The cell is a portal exit.
  bool portal_Data_A(int row, int column) const { return portal_Data_A_.at(row, column) != 0; }
  // The pair number of the entrance on the cell, 0 where there is none.
  const Grid<int>& portal_Data_B() const { return portal_Data_B_; }
  const std::map<int, std::vector<Cell>>& portal_Dic_A() const { return portal_Dic_A_; }
  const std::map<int, std::vector<Cell>>& portal_Dic_B() const { return portal_Dic_B_; }
  // The border pieces placed by Init, in placing order.
  const std::vector<EdgePiece>& edges() const { return edges_; }

  // --- Collectibles ---
  // Collects the collectible covering the cell, if any: plays "obj_animal_out", sends its
  // picture to the goal display (which counts it in levels of goal type 2 only) and removes it
  // from every cell it covered. The caller decides that it is clear (CollectObj::PD_IsClear).
  void DesCollectObj(int row, int column);
  // The anchors of the collectibles still on the floor, row 0 first, columns ascending.
  std::vector<Cell> CollectibleAnchors() const;
  // Makes the collectibles on the floor those of the listed anchors: the others go quietly, and a
  // listed one already collected is laid again as the level lays it (restoring a snapshot). An
  // anchor where the level lays none is a std::logic_error.
  void RestoreCollectibles(const std::vector<Cell>& anchors);
  // Points every cell `collectible` covers at it (its set-up does this); the cells must be on
  // the board.
  void ClaimCells(CollectObj& collectible);

  // --- Geometry ---
  BoardGeometry& geometry() { return geometry_; }
  const BoardGeometry& geometry() const { return geometry_; }
  // The world centre of a cell of the current board.
  sf::Vec3 GetPositionByRowCol(int row, int column) const;

  // The node all board pictures (floors, border, markers, collectibles, blockers) hang under.
  sf::Node& boardNode() const { return *board_; }

 private:
  void BuildFloorsAndCollectibles();
  // Lays the collectible the level anchors at `anchor`; false when it anchors none there.
  bool LayCollectible(Cell anchor);
  void BuildPortals();
  void EdgeInit();
  void PlaceGoalLine();
  // Removes the collectible from every cell it covers and from the floor.
  void Forget(CollectObj& collectible);
  void PlayPortalEffect(Cell entrance, Cell exit);
  // The first open exit of pair `pair`, if any.
  std::optional<Cell> OpenExit(int pair) const;
  // Part 1 of the portal cell's text as a pair number; sf::DataError when it is not a number.
  int PortalPairNumber(int row, int column) const;
  bool HasPiece(int row, int column) const;
  bool HasTop(int row, int column) const;
  sf::Node& AddPicture(sf::Node& parent, std::string name, const std::string& sprite,
                       sf::Vec3 position, int order);

  GameScene& scene_;
  BoardGeometry geometry_;
  sf::NodeRef board_;
  Grid<std::optional<FloorObj>> floorObjArray_;
  // Flags are bytes: a Grid<bool> cannot hand out references to its cells.
  Grid<std::uint8_t> moveDown_;  // the cell's floor key has ismovedown "Y"
  Grid<CollectObj*> collectArray_;
  std::vector<std::unique_ptr<CollectObj>> collectibles_;
  sf::Node* collectLayer_ = nullptr;  // parent of the collectibles' nodes, under the board node
  Grid<std::uint8_t> portal_Data_A_;
  Grid<int> portal_Data_B_;
  Grid<int> exitPair_;  // the pair number of each exit
  std::map<int, std::vector<Cell>> portal_Dic_A_;
  std::map<int, std::vector<Cell>> portal_Dic_B_;
  std::vector<EdgePiece> edges_;
};

}  // namespace sweetfall
