/*
 * Keeps a tree of nodes in which each parent owns its children and each child points back at its
 * parent. Adding, taking and reparenting move that ownership, while world transforms are worked
 * out on demand by walking up the parents, so no cached value goes stale when an ancestor moves.
 * Animations may leave writes owed to a node; code here that reads or changes the transform or
 * opacity settles them first. References share an anchor that is cleared when the node goes away.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sf {

Node::Node(std::string name) { props_.name = std::move(name); }

// References that outlive the node then find null in the anchor. Owed writes are dropped, not
// made, but their flags are cleared so no writer still believes the node is there.
Node::~Node() {
  if (anchor_) anchor_->node = nullptr;
  for (DeferredWrite* writer : deferred_) writer->lastOwed_ = false;
}

NodeRef Node::Ref() {
  // Made on first use and shared by all later references. After InvalidateRefs() a new anchor is
  // made, so old references stay dead.
  if (!anchor_) anchor_ = std::make_shared<detail::NodeAnchor>(detail::NodeAnchor{this});
  return NodeRef(anchor_);
}

void Node::InvalidateRefs() {
  // The writers reach the node through its references: what they owe is written first.
  Settle();
  if (anchor_) {
    anchor_->node = nullptr;
    anchor_.reset();
  }
  for (auto& c : children_) c->InvalidateRefs();
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) throw std::invalid_argument("Node::AddChild: null child");
  if (child->parent_) throw std::invalid_argument("Node::AddChild: node already has a parent");
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The node itself does not move when the list grows, so this reference outlasts later additions.
  return *children_.back();
}

Node& Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

// `child` must be a direct child of this node. The caller becomes its owner, and dropping the
// result deletes it.
std::unique_ptr<Node> Node::TakeChild(const Node& child) {
  const auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
  // Moved out before the erase, which would otherwise delete the node with its slot.
  std::unique_ptr<Node> taken = std::move(*it);
  children_.erase(it);
  taken->parent_ = nullptr;
  return taken;
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) throw std::logic_error("Node::Detach: '" + props_.name + "' has no parent");
  return parent_->TakeChild(*this);
}

bool Node::IsSelfOrAncestorOf(const Node& other) const {
  for (const Node* n = &other; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

// The checks come before any change, so these throws leave the tree as it was. The node goes to
// the end of the new parent's list; keepWorldPosition holds its position only, not its world
// rotation or scale.
void Node::SetParent(Node& newParent, bool keepWorldPosition) {
  if (IsSelfOrAncestorOf(newParent)) {
    throw std::invalid_argument("Node::SetParent: '" + props_.name +
                                "' cannot go under itself or its own subtree");
  }
  if (!parent_) throw std::logic_error("Node::SetParent: '" + props_.name + "' has no parent");
  // Read while the old ancestors still apply.
  const Vec3 world = worldPosition();
  newParent.AddChild(Detach());
  if (keepWorldPosition) SetWorldPosition(world);
}

// The node is gone on return, so the caller must not touch it or its subtree afterwards.
void Node::Destroy() {
  if (!parent_) throw std::logic_error("Node::Destroy: '" + props_.name + "' has no parent");
  parent_->TakeChild(*this);  // the returned owner deletes this node here
}

void Node::DestroyChildren() {
  // Detach first, so destructors of the subtree never see a half-emptied list.
  std::vector<std::unique_ptr<Node>> doomed = std::move(children_);
  // A moved-from vector has no promised contents; this makes it surely empty before `doomed`
  // deletes the nodes.
  children_.clear();
}

std::size_t Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const std::size_t from = siblingIndex();
  // Past the end means last: index 9 among 4 siblings becomes 3. The list holds this node, so
  // size() - 1 cannot wrap.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from < to) {
    // Moving A from 0 to 2 in A B C D rotates the first three and gives B C A D; those between
    // shift down by one.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    // Moving D from 3 to 1 in A B C D gives A D B C.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

// Looks at direct children only; of several with the same name the first in the list wins.
Node* Node::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->props_.name == name) return c.get();
  }
  return nullptr;
}

// For "a/b" it finds the child "a", cuts the path to "b" and looks for that below it. A missing
// step ends the loop with null.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (current) {
    const std::size_t slash = path.find('/');
    Node* next = current->FindChild(path.substr(0, slash));
    if (slash == std::string_view::npos) return next;
    path.remove_prefix(slash + 1);
    current = next;
  }
  return nullptr;
}

Transform2D Node::LocalTransform() const {
  Settle();
  return Transform2D::FromParts({props_.position.x, props_.position.y}, props_.rotation,
                                {props_.scale.x, props_.scale.y});
}

Transform2D Node::WorldTransform() const {
  // The parent's transform stands on the left, so a point passes through the local one first.
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Node::worldPosition() const {
  const Transform2D world = WorldTransform();
  float z = 0.0f;
  // Depth only adds up along the parents; their rotation and scale do not touch it.
  for (const Node* n = this; n; n = n->parent_) z += n->position().z;
  return {world.tx, world.ty, z};
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    SetPosition(position);
    return;
  }
  const std::optional<Vec2> local = parent_->WorldToLocal({position.x, position.y});
  // A parent flattened by a zero scale cannot be inverted, so the node stays where it is.
  if (!local) return;
  SetPosition({local->x, local->y, position.z - parent_->worldPosition().z});
}

Vec2 Node::LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }

std::optional<Vec2> Node::WorldToLocal(Vec2 world) const {
  const Transform2D transform = WorldTransform();
  if (!transform.IsInvertible()) return std::nullopt;
  return transform.Inverse().Apply(world);
}

void Node::SetOpacity(float opacity) {
  // Otherwise an older owed write could land later and replace this value.
  Settle();
  props_.opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void Node::CancelWrite(DeferredWrite& writer) {
  std::erase(deferred_, &writer);
  // If another writer is last, its flag stays right; if this one was, the flag passes to the one
  // now at the end.
  if (!writer.lastOwed_) return;
  writer.lastOwed_ = false;
  if (!deferred_.empty()) deferred_.back()->lastOwed_ = true;
}

// With A, B owed, moving A clears B's flag and leaves B, A with A flagged. A writer not yet in the
// list is simply added.
void Node::MoveToLastWrite(DeferredWrite& writer) {
  std::erase(deferred_, &writer);
  if (!deferred_.empty()) deferred_.back()->lastOwed_ = false;
  deferred_.push_back(&writer);
  writer.lastOwed_ = true;
}

void Node::WriteDeferred() const {
  // Taken out first: each write goes through the setters, which must find nothing owed.
  std::vector<DeferredWrite*> writes;
  writes.swap(deferred_);
  for (DeferredWrite* writer : writes) writer->lastOwed_ = false;
  // Oldest first, so where two write the same property the later one wins.
  for (DeferredWrite* writer : writes) writer->Write();
  writes.clear();
  deferred_.swap(writes);  // keeps the storage for the next writes
}

bool RectangleContains(Vec2 size, const Transform2D& transform, Vec2 world) {
  // An empty size is never hit, and the transform must be known to be invertible before it is
  // inverted.
  if (size.x <= 0.0f || size.y <= 0.0f || !transform.IsInvertible()) return false;
  const Vec2 local = transform.Inverse().Apply(world);
  // The rectangle is centred on the node's origin and its edges count: a width of 100 reaches from
  // -50 to 50.
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

bool Node::HitTest(Vec2 world) const {
  return activeInHierarchy() && RectangleContains(props_.size, WorldTransform(), world);
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->props_.active) return false;
  }
  return true;
}

void Node::CopyPropertiesFrom(const Node& other) {
  // Whatever either node owes is written first, so neither is overwritten later by a stale step.
  Settle();
  other.Settle();
  // Replaces the name along with the rest; parent, children and references stay as they were.
  props_ = other.props_;
}

// Copies the subtree in child order. The copy has no parent, and references and owed writes stay
// with the original.
std::unique_ptr<Node> Node::Clone() const {
  Settle();
  auto copy = std::make_unique<Node>();
  copy->props_ = props_;
  for (const auto& c : children_) copy->AddChild(c->Clone());
  return copy;
}

}  // namespace sf
