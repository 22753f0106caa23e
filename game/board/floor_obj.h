#pragma once
// A floor tile of the board: the cell's floor key and the node that shows it.

#include <string>

#include "engine/scene/node_ref.h"
#include "game/level/cell.h"

namespace sweetfall {

struct Floor {
  std::string Key;  // a row of DataGameFloor
  Cell Position;
};

struct FloorObj {
  Floor floor;
  sf::NodeRef node;  // the tile's picture; owned by the node tree
};

}  // namespace sweetfall
