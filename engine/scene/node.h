#pragma once
// A scene node: one element of the tree that holds everything a scene shows (pieces, blockers,
// icons, panels). A node has a local transform, a look (a sprite or a text label, tint, opacity,
// drawing order), a rectangle for touches and an ordered list of children.
//
// Ownership and lifetime. A node owns its children; destroying a node destroys its whole subtree.
// A node without a parent (a root) is owned by whoever holds its unique_ptr. Detach() hands a
// node and its subtree back to the caller, AddChild() gives one to a new parent. Anything that
// must survive the node's destruction holds a NodeRef (Ref()), never a pointer.
//
// Transforms. A node's local transform is its position, then its rotation about z in degrees
// (counter-clockwise), then its scale. World transforms compose local ones from the root down;
// world z is the sum of the z positions along the path. Nothing is cached: world values are
// computed from the tree when asked. An animation of a node nobody sees may owe the node its
// latest step (DeferWrite); that is written before the transform or opacity is next used, so
// every read sees the node as if each step had been written when it was taken.
//
// Activity. An inactive node and its whole subtree are skipped for drawing and for touches;
// activeInHierarchy() is true when the node and all its ancestors are active.
//
// Not thread-safe: nodes belong to the main loop.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/deferred_write.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/node_visual.h"
#include "engine/scene/transform2d.h"
#include "engine/scene/vec.h"

namespace sf {

// A rectangle of `size` centred on `centre`, in a node's local units.
struct ClipRect {
  Vec2 centre;
  Vec2 size;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// Whether `world` lies inside a rectangle of `size` centred on the origin of the space that
// `transform` maps to the world (edges included). False for an empty rectangle or a transform
// that scales to nothing.
bool RectangleContains(Vec2 size, const Transform2D& transform, Vec2 world);

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Identity and references ---
  const std::string& name() const { return props_.name; }
  void SetName(std::string name) { props_.name = std::move(name); }
  // A weak reference to this use of the node.
  NodeRef Ref();
  // Empties every NodeRef to this node and its subtree, as if they had been destroyed; refs
  // taken afterwards are new. Used when a node is recycled.
  void InvalidateRefs();

  // --- Hierarchy ---
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Node& child(std::size_t index) const { return *children_.at(index); }
  // Appends `child` (which must have no parent) as the last child and returns it.
  Node& AddChild(std::unique_ptr<Node> child);
  Node& CreateChild(std::string name);
  // Takes this node out of its parent; the caller owns it. Throws std::logic_error on a root.
  std::unique_ptr<Node> Detach();
  // Moves this node under `newParent` as its last child. With `keepWorldPosition` the node's
  // local position is changed so that its world position stays where it was. Throws
  // std::invalid_argument when `newParent` is this node or inside its subtree, and
  // std::logic_error on a root (whose owner holds it by unique_ptr).
  void SetParent(Node& newParent, bool keepWorldPosition = false);
  // Destroys this node and its subtree; `this` is gone on return. Throws std::logic_error on a
  // root.
  void Destroy();
  void DestroyChildren();
  std::size_t siblingIndex() const;
  // Moves this node to `index` among its siblings (clamped to the last place), which changes
  // the tree order used for drawing.
  void SetSiblingIndex(std::size_t index);
  // The direct child called `name`, or null.
  Node* FindChild(std::string_view name) const;
  // The descendant reached by a path of child names separated by "/" ("Panel/Img"), or null.
  Node* Find(std::string_view path) const;

  // --- Transform ---
  Vec3 position() const {
    Settle();
    return props_.position;
  }
  void SetPosition(Vec3 position) {
    Settle();
    props_.position = position;
  }
  Vec3 scale() const {
    Settle();
    return props_.scale;
  }
  void SetScale(Vec3 scale) {
    Settle();
    props_.scale = scale;
  }
  // Degrees about the z axis.
  float rotation() const {
    Settle();
    return props_.rotation;
  }
  void SetRotation(float degrees) {
    Settle();
    props_.rotation = degrees;
  }

  Transform2D LocalTransform() const;
  Transform2D WorldTransform() const;
  Vec3 worldPosition() const;
  // Places the node so that its world position is `position`. Leaves it unchanged when an
  // ancestor is scaled to nothing (no local position maps there).
  void SetWorldPosition(Vec3 position);
  Vec2 LocalToWorld(Vec2 local) const;
  // Empty when the node or an ancestor is scaled to nothing.
  std::optional<Vec2> WorldToLocal(Vec2 world) const;

  // --- Look ---
  // Own opacity, kept within 0..1; drawing multiplies it with the ancestors' opacities.
  float opacity() const {
    Settle();
    return props_.opacity;
  }
  void SetOpacity(float opacity);
  // Larger orders draw later (on top); equal orders draw in tree order.
  int sortingOrder() const { return props_.sortingOrder; }
  void SetSortingOrder(int order) { props_.sortingOrder = order; }

  const NodeVisual& visual() const { return props_.visual; }
  void SetVisual(NodeVisual visual) { props_.visual = std::move(visual); }
  void SetSprite(std::string key) {
    Sprite sprite;
    sprite.key = std::move(key);
    props_.visual = std::move(sprite);
  }
  void SetLabel(TextLabel label) { props_.visual = std::move(label); }
  void ClearVisual() { props_.visual = std::monostate{}; }
  // The sprite or label, or null when the node draws something else or nothing.
  const Sprite* sprite() const { return std::get_if<Sprite>(&props_.visual); }
  Sprite* sprite() { return std::get_if<Sprite>(&props_.visual); }
  const TextLabel* label() const { return std::get_if<TextLabel>(&props_.visual); }
  TextLabel* label() { return std::get_if<TextLabel>(&props_.visual); }

  const std::optional<Color>& tint() const { return props_.tint; }
  void SetTint(std::optional<Color> tint) { props_.tint = tint; }

  // --- Clipping ---
  // Where this node's subtree may draw: inside `rect` (local units), or anywhere when empty. An
  // inner clip replaces an outer one.
  const std::optional<ClipRect>& clip() const { return props_.clip; }
  void SetClip(std::optional<ClipRect> rect) { props_.clip = rect; }

  // --- Touches ---
  // Size of the node's touch rectangle in local units, centred on its origin; (0, 0) means the
  // node takes no touches.
  Vec2 size() const { return props_.size; }
  void SetSize(Vec2 size) { props_.size = size; }
  // Whether `world` lies inside the node's rectangle (edges included) as transformed into the
  // world. False for an inactive node, an empty rectangle or a node scaled to nothing.
  bool HitTest(Vec2 world) const;

  // --- Activity ---
  bool active() const { return props_.active; }
  void SetActive(bool active) { props_.active = active; }
  bool activeInHierarchy() const;

  // --- Writes owed by animations nobody sees ---
  // `writer` owes this node a value (engine/scene/deferred_write.h), in place of what it owed
  // before: the values owed are written in the order they were last deferred, before the
  // transform or opacity is next read or written, before the properties are copied and before
  // the node's references are invalidated.
  void DeferWrite(DeferredWrite& writer) {
    if (!writer.lastOwed_) MoveToLastWrite(writer);
  }
  void CancelWrite(DeferredWrite& writer);
  // Writes now whatever is owed.
  void WriteOwed() const { Settle(); }

  // --- Copies ---
  // A new root with this node's properties and a copy of its subtree (no refs are shared).
  std::unique_ptr<Node> Clone() const;
  // Takes over `other`'s own properties (name, transform, look, size, activity); leaves the
  // hierarchy and references alone.
  void CopyPropertiesFrom(const Node& other);

 private:
  struct Properties {
    std::string name;
    Vec3 position;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    float rotation = 0.0f;
    float opacity = 1.0f;
    int sortingOrder = 0;
    NodeVisual visual;
    std::optional<Color> tint;
    Vec2 size;
    std::optional<ClipRect> clip;
    bool active = true;
  };

  // Writes what is owed before the transform or opacity is used.
  void Settle() const {
    if (!deferred_.empty()) WriteDeferred();
  }
  void WriteDeferred() const;
  void MoveToLastWrite(DeferredWrite& writer);
  std::unique_ptr<Node> TakeChild(const Node& child);
  bool IsSelfOrAncestorOf(const Node& other) const;

  Properties props_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<detail::NodeAnchor> anchor_;  // created by the first Ref()
  // Mutable: a const read first writes what is owed.
  mutable std::vector<DeferredWrite*> deferred_;
};

}  // namespace sf
