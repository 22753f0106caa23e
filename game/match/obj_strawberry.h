#pragma once
// The overlay of a strawberry box: the box picture over its 2 x 2 block of "CM" pieces and the
// strawberries still in it, each a picture of its own. A new box holds kStrawberriesPerBox,
// the number the level's goal count assumes for each box. Only the box's anchor piece (its top-left
// corner) carries one. Every hit on the box takes one strawberry out: its goal icon flies to the
// goal display (in levels whose goal is to empty the boxes) and its picture goes.
//
// Lifetime. Owned by the anchor piece, which drops it when the piece is made anew or its box is
// emptied. The nodes belong to the node tree under the piece's attachment container; when they
// are gone (the piece's object was destroyed) the overlay still counts its strawberries. The
// scene must outlive the overlay.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/level/level_goal.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;

class Obj_Strawberry {
 public:
  // Builds the overlay under `parent`, the anchor piece's attachment container, centred on the
  // block: half a cell right of and half a cell below the anchor's centre. `boxSprite` is the
  // box's picture.
  Obj_Strawberry(GameScene& scene, sf::Node& parent, std::string boxSprite);
  Obj_Strawberry(const Obj_Strawberry&) = delete;
  Obj_Strawberry& operator=(const Obj_Strawberry&) = delete;

  // True while strawberries remain.
  bool PD_Count() const { return !strawberryObjs.empty(); }
  std::size_t count() const { return strawberryObjs.size(); }

  // Takes the last strawberry out: sends its goal icon (goal type 6 levels only) and destroys
  // its picture. Nothing when the box is empty.
  void Remove();

  // Takes strawberries out quietly (no goal icon) until at most `count` are left.
  void KeepOnly(std::size_t count);

  // Draws the box at `order` and the strawberries just above it.
  void SetSortingOrder(int order);

  const sf::NodeRef& node() const { return overlay_; }

  // The strawberry pictures still in the box, in the order they were put in.
  std::vector<sf::NodeRef> strawberryObjs;

 private:
  GameScene& scene_;
  sf::NodeRef overlay_;
};

}  // namespace sweetfall
