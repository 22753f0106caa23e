#pragma once
// Recycles nodes made from registered templates, so that objects created and dropped all the time
// (pieces, flying icons) are reused instead of rebuilt.
//
// Acquire(key) hands out a pooled node of that template or, when none is pooled, a fresh clone
// of the template. Release(key, node) takes a node back: every NodeRef to it (and to its subtree)
// is ended, and the node is reset to the template's properties and children, so the next
// Acquire gets a node indistinguishable from a fresh clone. Releasing under a key therefore makes
// the node that template's, whatever it was before.
//
// The pool owns its templates and the nodes it holds; nodes handed out belong to the caller.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace sf {

class NodePool {
 public:
  // Registers (or replaces) the template of `key`.
  void AddTemplate(std::string key, std::unique_ptr<Node> prototype);
  bool HasTemplate(std::string_view key) const;

  // A node of template `key`, without a parent. Throws std::out_of_range for an unknown key.
  std::unique_ptr<Node> Acquire(std::string_view key);
  // Takes `node` back as a node of template `key`. `node` must have no parent (Detach() it
  // first). Throws std::out_of_range for an unknown key, std::invalid_argument for a null node
  // or one with a parent.
  void Release(std::string_view key, std::unique_ptr<Node> node);

  // Nodes of `key` cloned from the template so far, and nodes of `key` waiting in the pool.
  std::size_t createdCount(std::string_view key) const;
  std::size_t pooledCount(std::string_view key) const;

 private:
  struct Entry {
    std::unique_ptr<Node> prototype;
    std::vector<std::unique_ptr<Node>> idle;
    std::size_t created = 0;
  };

  Entry& At(std::string_view key);
  const Entry* Lookup(std::string_view key) const;

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace sf
