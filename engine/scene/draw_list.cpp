#include "engine/scene/draw_list.h"

#include <algorithm>
#include <variant>

namespace sf {

namespace {

using WorldClip = std::optional<std::pair<Vec2, Vec2>>;

// The world rectangle around `node`'s own clip, seen through `world`; else the inherited one.
WorldClip ClipOf(const Node& node, const Transform2D& world, const WorldClip& inherited) {
  if (!node.clip()) return inherited;
  const ClipRect& rect = *node.clip();
  const Vec2 a =
      world.Apply({rect.centre.x - rect.size.x * 0.5f, rect.centre.y - rect.size.y * 0.5f});
  const Vec2 b =
      world.Apply({rect.centre.x + rect.size.x * 0.5f, rect.centre.y + rect.size.y * 0.5f});
  return std::pair{Vec2{std::min(a.x, b.x), std::min(a.y, b.y)},
                   Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Visits active nodes in tree order with their world transform, world z, opacity and clip.
template <class NodeT, class Visit>
void WalkActive(NodeT& node, const Transform2D& parentWorld, float parentZ, float parentOpacity,
                const WorldClip& parentClip, Visit& visit) {
  if (!node.active()) return;
  const Transform2D world = parentWorld * node.LocalTransform();
  const float z = parentZ + node.position().z;
  const float opacity = parentOpacity * node.opacity();
  const WorldClip clip = ClipOf(node, world, parentClip);
  visit(node, world, z, opacity, clip);
  for (const auto& c : node.children()) WalkActive<NodeT>(*c, world, z, opacity, clip, visit);
}

// Starts a walk at `root` with the transform and opacity its ancestors give it.
template <class NodeT, class Visit>
void WalkTree(NodeT& root, Visit visit) {
  if (!root.activeInHierarchy()) return;
  const Node* parent = root.parent();
  const Transform2D parentWorld = parent ? parent->WorldTransform() : Transform2D{};
  const float parentZ = parent ? parent->worldPosition().z : 0.0f;
  float parentOpacity = 1.0f;
  WorldClip parentClip;
  for (const Node* n = parent; n; n = n->parent()) {
    parentOpacity *= n->opacity();
    if (!parentClip && n->clip()) parentClip = ClipOf(*n, n->WorldTransform(), {});
  }
  WalkActive<NodeT>(root, parentWorld, parentZ, parentOpacity, parentClip, visit);
}

}  // namespace

void CollectDrawList(const Node& root, std::vector<DrawItem>& out) {
  out.clear();
  WalkTree(root, [&](const Node& node, const Transform2D& world, float z, float opacity,
                     const WorldClip& clip) {
    if (!std::holds_alternative<std::monostate>(node.visual())) {
      out.push_back({&node, world, z, opacity, clip});
    }
  });
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.node->sortingOrder() < b.node->sortingOrder();
  });
}

Node* TopmostHit(Node& root, Vec2 world) {
  Node* best = nullptr;
  WalkTree(root, [&](Node& node, const Transform2D& transform, float, float, const WorldClip&) {
    if (!RectangleContains(node.size(), transform, world)) return;
    // A later node in tree order with the same sorting order is drawn over an earlier one.
    if (!best || node.sortingOrder() >= best->sortingOrder()) best = &node;
  });
  return best;
}

}  // namespace sf
