#pragma once
// Buttons of one node tree: nodes with a touch rectangle and an action. A touch that begins on a
// button is held by it; the action runs when the same touch lifts while still over that button
// (a tap), as phones do, so a drag that starts on a button and leaves it does nothing.
//
// The button under a point is the node drawn on top there (TopmostHit), or the nearest
// registered ancestor of it, so a label or picture inside a button's rectangle belongs to the
// button. Inactive nodes and their subtrees take no touches.
//
// Lifetime: buttons are held by NodeRef; a destroyed node's button is forgotten. The root passed
// to each call must be the tree the buttons live in. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace sf {

class ButtonSet {
 public:
  using Action = std::function<void()>;

  // Makes `node` a button (replacing an earlier action of the same node). Its touch rectangle is
  // the node's size, which must not be empty.
  void Add(Node& node, Action action);
  void Remove(const Node& node);
  // Whether `node` is one of the buttons.
  bool Has(const Node& node) const;

  // The button at `world`, or null.
  Node* ButtonAt(Node& root, Vec2 world);

  // Feeds one touch step at `world`. Returns true when a button holds the touch (it began on
  // one), whatever the phase; the action of a tap runs inside the call for the lifting step.
  bool Touch(Node& root, const TouchEvent& touch, Vec2 world);

  // Forgets the held touch (the window lost focus, the tree changed wholesale).
  void CancelTouch() { held_.reset(); }

 private:
  struct Entry {
    NodeRef node;
    Action action;
  };
  struct Held {
    std::int64_t touchId;
    NodeRef button;
  };

  Entry* Find(const Node& node);
  void ForgetDestroyed();

  std::vector<Entry> buttons_;
  std::optional<Held> held_;
};

}  // namespace sf
