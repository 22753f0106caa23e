#pragma once
// A top blocker: the blocker lying over a piece in one cell, and the curtain that a curtain head
// owns. TopGeneration creates, changes and destroys them; everyone else only reads them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/board/named_anim.h"
#include "game/level/cell.h"

namespace sweetfall {

class TopObj;

struct Top {
  std::string Key;  // the current key, a row of DataGameTop
  Cell Position;
  friend bool operator==(const Top&, const Top&) = default;
};

// The curtain of a curtain head ("CL1"): the "CL" blockers directly below the head belong to
// it. It retracts from the bottom, one cell per hit, and its animation is named by the number
// of cells it still covers ("03", then "02_static").
// A blocker as a snapshot keeps it: its key and cell, and for a curtain head the cells its
// curtain still lists (a cell whose blocker went another way stays listed, and the next
// retraction spends itself on it) and the length it shows.
struct SavedTop {
  struct Curtain {
    std::vector<Cell> downTop;
    int length = 1;
    friend bool operator==(const Curtain&, const Curtain&) = default;
  };
  Top top;
  std::optional<Curtain> curtain;
  friend bool operator==(const SavedTop&, const SavedTop&) = default;
};

class Fx_ChuangLian {
 public:
  TopObj* top = nullptr;          // the head, which owns this curtain
  std::vector<Cell> downTop;      // the curtain's lower cells, nearest to the head first
  int length = 1;                 // cells still covered, head included
  std::optional<NamedAnim> anim;  // the curtain's animation, on its own node
};

class TopObj {
 public:
  Top top;
  // Only on a curtain head, once its look is set up.
  std::unique_ptr<Fx_ChuangLian> curtain;
  sf::NodeRef node;  // the blocker at its cell; parent of img and of the animations
  sf::NodeRef img;   // the blocker's image (inactive while hidden)
  // The blocker's current animation (on a child node of `node`), or none.
  std::optional<NamedAnim> currentAnim;
};

}  // namespace sweetfall
