#pragma once
// What the renderer needs from a scene tree: the nodes to draw, in drawing order, each with its
// world transform and the opacity it shows with; and the node a touch lands on.
//
// Drawing order: ascending sortingOrder, and within one order the tree order (a parent before
// its children, children in their list order). Inactive nodes and their subtrees are left out;
// so are nodes that draw nothing (groups), though their transform, opacity and clip still pass
// down.

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/transform2d.h"

namespace sf {

struct DrawItem {
  const Node* node = nullptr;
  Transform2D world;
  float worldZ = 0.0f;
  // The node's opacity multiplied by every ancestor's.
  float opacity = 1.0f;
  // Where it may draw, from the nearest clip of the node or an ancestor: the world rectangle
  // around that clip rectangle (empty: anywhere).
  std::optional<std::pair<Vec2, Vec2>> clip;  // lower left and upper right corners
};

// Replaces the contents of `out` with the drawable nodes of `root`'s tree (root included) in
// drawing order. Reusing `out` across frames avoids reallocating. The items point into the
// tree: they are valid until the tree changes.
void CollectDrawList(const Node& root, std::vector<DrawItem>& out);

// The node of `root`'s tree that is drawn last among those whose touch rectangle contains the
// world point (the one on top), or null. Nodes with a rectangle but nothing to draw count too.
Node* TopmostHit(Node& root, Vec2 world);

}  // namespace sf
