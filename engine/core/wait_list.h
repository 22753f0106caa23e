#pragma once
// The waits of suspended tasks, kept in the order they began. A node lives inside the promise of
// the coroutine frame that waits on it (a frame waits on at most one thing at a time), so beginning
// a wait allocates nothing, and destroying a frame unlinks its wait by itself.

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/game_time.h"

namespace sf::detail {

class WaitList;

// The due time of a wait that never ends.
inline constexpr Ticks kNeverDue = std::numeric_limits<Ticks>::max();

enum class WaitKind {
  Time,        // due once game time has reached `due_time`
  Condition,   // due once `condition` returns true
  EndOfFrame,  // due at the next end-of-frame step
};

struct WaitNode {
  WaitNode() = default;
  WaitNode(const WaitNode&) = delete;
  WaitNode& operator=(const WaitNode&) = delete;
  ~WaitNode();

  bool IsLinked() const { return list != nullptr; }

  WaitKind kind = WaitKind::Time;
  std::int64_t began_frame = 0;
  Ticks due_time = 0;
  std::function<bool()> condition;
  void* frame = nullptr;  // address of the waiting coroutine frame

  // Owned by WaitList.
  WaitList* list = nullptr;
  WaitNode* prev = nullptr;
  WaitNode* next = nullptr;
  std::uint64_t sequence = 0;
};

// An intrusive list that may be changed while it is being visited: a visit may unlink any node
// (including the one visited and the one to be visited next) and link new ones, which the running
// visit does not reach. Destroying the list unlinks whatever is still linked.
class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList();

  bool empty() const { return head_ == nullptr; }
  void PushBack(WaitNode& node);
  void Remove(WaitNode& node);

  // Calls `visit(node)` for every node that was linked when the call began and is still linked
  // when its turn comes, in the order they were linked. Not re-entrant for the same list.
  template <class Visit>
  void ForEachLinkedBefore(Visit visit);

 private:
  class VisitGuard;

  WaitNode* head_ = nullptr;
  WaitNode* tail_ = nullptr;
  WaitNode* cursor_ = nullptr;  // the node a running visit reaches next
  bool visiting_ = false;
  std::uint64_t next_sequence_ = 0;
};

class WaitList::VisitGuard {
 public:
  explicit VisitGuard(WaitList& list) : list_(list) {
    if (list_.visiting_) throw std::logic_error("a wait list was visited while already visited");
    list_.visiting_ = true;
  }
  VisitGuard(const VisitGuard&) = delete;
  VisitGuard& operator=(const VisitGuard&) = delete;
  ~VisitGuard() {
    list_.visiting_ = false;
    list_.cursor_ = nullptr;
  }

 private:
  WaitList& list_;
};

template <class Visit>
void WaitList::ForEachLinkedBefore(Visit visit) {
  VisitGuard guard(*this);
  const std::uint64_t end = next_sequence_;
  cursor_ = head_;
  while (cursor_ != nullptr && cursor_->sequence < end) {
    WaitNode& node = *cursor_;
    cursor_ = node.next;
    visit(node);
  }
}

}  // namespace sf::detail
