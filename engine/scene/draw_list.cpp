#include "engine/scene/draw_list.h"

#include <algorithm>
#include <variant>

namespace sf {

namespace {

// Visits active nodes in tree order with their world transform, world z and opacity.
template <class NodeT, class Visit>
void WalkActive(NodeT& node, const Transform2D& parentWorld, float parentZ, float parentOpacity,
                Visit& visit) {
  if (!node.active()) return;
  const Transform2D world = parentWorld * node.LocalTransform();
  const float z = parentZ + node.position().z;
  const float opacity = parentOpacity * node.opacity();
  visit(node, world, z, opacity);
  for (const auto& c : node.children()) WalkActive<NodeT>(*c, world, z, opacity, visit);
}

// Starts a walk at `root` with the transform and opacity its ancestors give it.
template <class NodeT, class Visit>
void WalkTree(NodeT& root, Visit visit) {
  if (!root.activeInHierarchy()) return;
  const Node* parent = root.parent();
  const Transform2D parentWorld = parent ? parent->WorldTransform() : Transform2D{};
  const float parentZ = parent ? parent->worldPosition().z : 0.0f;
  float parentOpacity = 1.0f;
  for (const Node* n = parent; n; n = n->parent()) parentOpacity *= n->opacity();
  WalkActive<NodeT>(root, parentWorld, parentZ, parentOpacity, visit);
}

}  // namespace

void CollectDrawList(const Node& root, std::vector<DrawItem>& out) {
  out.clear();
  WalkTree(root, [&](const Node& node, const Transform2D& world, float z, float opacity) {
    if (!std::holds_alternative<std::monostate>(node.visual())) {
      out.push_back({&node, world, z, opacity});
    }
  });
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.node->sortingOrder() < b.node->sortingOrder();
  });
}

Node* TopmostHit(Node& root, Vec2 world) {
  Node* best = nullptr;
  WalkTree(root, [&](Node& node, const Transform2D& transform, float, float) {
    if (!RectangleContains(node.size(), transform, world)) return;
    // A later node in tree order with the same sorting order is drawn over an earlier one.
    if (!best || node.sortingOrder() >= best->sortingOrder()) best = &node;
  });
  return best;
}

}  // namespace sf
