#pragma once
// A collectible: a picture on the floor under the pieces, covering one cell or a block of up
// to 3 x 3 cells, held down by ice of the down layer. The grid creates it while it builds the
// board and owns it; collecting it (when no covered cell has ice left) sends its picture to
// the goal and removes it. It never moves.

#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/level/cell.h"

namespace sweetfall {

class DownGeneration;
class GameScene;

struct collectData {
  std::string Key;  // a row of DataGameCollect
  Cell Position;    // the anchor: the block's upper-left cell
  int i_Num = 0;    // number of cells
  int direction = 0;
  int imgIndex = 0;  // the key's type
};

class CollectObj {
 public:
  collectData ice;

  // Sets the record up from the key's row (a key missing from the table gives a one-cell
  // collectible with image 0 and the table's error line), places the picture under `parent`
  // and points every covered cell of the grid's collectArray at this collectible. A block that
  // reaches outside the board is an sf::DataError naming the level and the anchor.
  void InitCollectCream(GameScene& scene, sf::Node& parent, int row, int column,
                        const std::string& key);

  // The covered cells of this collectible's anchor for `count` cells and `direction`.
  std::vector<Cell> GetPosList(int count, int direction) const;
  // The cells it covers.
  std::vector<Cell> pos() const { return GetPosList(ice.i_Num, ice.direction); }
  // The picture's offset from the anchor cell's centre, for cells `gridSize` apart.
  sf::Vec3 GetImgPostion(float gridSize) const;
  // True when no covered cell has a down blocker whose key contains "IC".
  bool PD_IsClear(const DownGeneration& down) const;
  void SetOrerinLayer(int order);

  // The node at the anchor's centre, and its picture child (shifted by the picture offset).
  sf::NodeRef node;
  sf::NodeRef img;
};

}  // namespace sweetfall
