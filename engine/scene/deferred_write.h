#pragma once
// A value owed to a node: something that animates a node nobody sees (a tween of a headless
// scene) need not write every step; it leaves the node a DeferredWrite instead, and the node
// calls Write() before its transform or opacity is next read or written. Whatever was owed is
// then written in the order it was deferred, so the node reads exactly as if every step had
// been written when it was taken.
//
// A writer must write only the node it is deferred on, must not defer again from inside
// Write(), and cancels (Node::CancelWrite) before it goes away.

namespace sf {

class DeferredWrite {
 public:
  virtual void Write() = 0;

  // Whether this writer's value is the last one owed to its node, which keeps the flag: it then
  // may change the value it owes without a word to the node, and knows the node is there (a
  // node going away, or invalidating its references, first clears it).
  bool lastOwed() const { return lastOwed_; }

 protected:
  virtual ~DeferredWrite() = default;

 private:
  friend class Node;
  bool lastOwed_ = false;
};

}  // namespace sf
