/*
 * Maps touches on a node tree to button actions. A beginning touch is resolved to a registered
 * node and remembered by touch id; the lift resolves the point again and runs the action only if
 * both give the same node. One touch is held at a time, and nodes are compared by address through
 * their NodeRef.
 */
#include "engine/input/button_set.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/draw_list.h"

namespace sf {

ButtonSet::Entry* ButtonSet::Find(const Node& node) {
  for (Entry& entry : buttons_) {
    if (entry.node.get() == &node) return &entry;
  }
  return nullptr;
}

bool ButtonSet::Has(const Node& node) const {
  return std::any_of(buttons_.begin(), buttons_.end(),
                     [&](const Entry& entry) { return entry.node.get() == &node; });
}

void ButtonSet::ForgetDestroyed() {
  std::erase_if(buttons_, [](const Entry& entry) { return !entry.node; });
}

void ButtonSet::Add(Node& node, Action action) {
  if (node.size().x <= 0.0f || node.size().y <= 0.0f)
    throw std::invalid_argument("ButtonSet::Add: button '" + node.name() + "' has no size");
  // Drops entries whose node is gone, so the list does not grow as buttons are destroyed and new
  // ones added.
  ForgetDestroyed();
  if (Entry* entry = Find(node)) {
    entry->action = std::move(action);
    return;
  }
  buttons_.push_back({node.Ref(), std::move(action)});
}

void ButtonSet::Remove(const Node& node) {
  std::erase_if(buttons_, [&node](const Entry& entry) { return entry.node.get() == &node; });
}

Node* ButtonSet::ButtonAt(Node& root, Vec2 world) {
  // Climbs from the hit node, so a label without an entry of its own leads to the button around
  // it.
  for (Node* node = TopmostHit(root, world); node != nullptr; node = node->parent()) {
    if (Find(*node) != nullptr) return node;
  }
  return nullptr;
}

bool ButtonSet::Touch(Node& root, const TouchEvent& touch, Vec2 world) {
  switch (touch.phase) {
    case TouchPhase::Began: {
      Node* button = ButtonAt(root, world);
      if (button == nullptr) return false;
      // A second finger landing on a button takes over the hold; the first finger's later steps
      // then return false.
      held_ = Held{touch.id, button->Ref()};
      return true;
    }
    case TouchPhase::Moved:
      return held_ && held_->touchId == touch.id;
    case TouchPhase::Ended: {
      if (!held_ || held_->touchId != touch.id) return false;
      const NodeRef pressed = held_->button;
      // Released before the action runs, so the action finds no touch held and a hold begun inside
      // it is not wiped afterwards.
      held_.reset();
      // ButtonAt returns registered nodes only, so a button removed during the hold fails here,
      // and the Find below cannot return null.
      if (!pressed || ButtonAt(root, world) != pressed.get()) return true;
      // Copied: the action may remove its own button.
      const Action action = Find(*pressed)->action;
      action();
      return true;
    }
  }
  return false;
}

}  // namespace sf
