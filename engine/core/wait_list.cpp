/*
 * Links and unlinks wait nodes in place, without allocating, and keeps a running visit valid while
 * nodes come and go.
 */
#include "engine/core/wait_list.h"

namespace sf::detail {

WaitNode::~WaitNode() {
  if (list != nullptr) list->Remove(*this);
}

WaitList::~WaitList() {
  while (head_ != nullptr) Remove(*head_);
}

void WaitList::PushBack(WaitNode& node) {
  if (node.list != nullptr) throw std::logic_error("a frame began a second wait");
  node.list = this;
  // Numbers only grow: a visit that began when the next was 5 stops before node 5.
  node.sequence = next_sequence_++;
  node.prev = tail_;
  node.next = nullptr;
  if (tail_ != nullptr) {
    tail_->next = &node;
  } else {
    head_ = &node;
  }
  tail_ = &node;
}

void WaitList::Remove(WaitNode& node) {
  if (node.list != this) return;
  // Without this step a visit would go on into the node just unlinked.
  if (cursor_ == &node) cursor_ = node.next;
  if (node.prev != nullptr) {
    node.prev->next = node.next;
  } else {
    head_ = node.next;
  }
  if (node.next != nullptr) {
    node.next->prev = node.prev;
  } else {
    tail_ = node.prev;
  }
  node.list = nullptr;
  node.prev = nullptr;
  node.next = nullptr;
}

}  // namespace sf::detail
