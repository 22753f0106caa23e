#pragma once
// A weak reference to a scene node. Tweens, animations and tasks hold NodeRefs rather than
// pointers because the node they act on may be destroyed (or handed back to its pool) while they
// still run: the reference then reads as empty instead of dangling.
//
// A NodeRef is cheap to copy. It empties when its node is destroyed or when the node's
// references are invalidated (Node::InvalidateRefs, done by NodePool on release), so a recycled
// node is never reached through a reference taken during its previous use.

#include <memory>

namespace sf {

class Node;

namespace detail {
// Shared between a node and the references to it; the node clears `node` when it goes away.
struct NodeAnchor {
  Node* node = nullptr;
};
}  // namespace detail

class NodeRef {
 public:
  NodeRef() = default;

  Node* get() const { return anchor_ ? anchor_->node : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Node* operator->() const { return get(); }
  Node& operator*() const { return *get(); }

  // Two references are equal when they were taken from the same use of the same node.
  friend bool operator==(const NodeRef& x, const NodeRef& y) { return x.anchor_ == y.anchor_; }

 private:
  friend class Node;
  explicit NodeRef(std::shared_ptr<const detail::NodeAnchor> anchor) : anchor_(std::move(anchor)) {}

  std::shared_ptr<const detail::NodeAnchor> anchor_;
};

}  // namespace sf
