#include "engine/scene/node_pool.h"

#include <stdexcept>

namespace sf {

namespace {

// Makes `node` match `prototype`: its own properties always; its children in place when they
// have the same names in the same order (the usual case: a piece keeps its parts), otherwise by
// replacing them with fresh copies.
void ResetToPrototype(Node& node, const Node& prototype) {
  node.CopyPropertiesFrom(prototype);
  bool sameShape = node.childCount() == prototype.childCount();
  for (std::size_t i = 0; sameShape && i < node.childCount(); ++i) {
    sameShape = node.child(i).name() == prototype.child(i).name();
  }
  if (sameShape) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
      ResetToPrototype(node.child(i), prototype.child(i));
    }
    return;
  }
  node.DestroyChildren();
  for (const auto& c : prototype.children()) node.AddChild(c->Clone());
}

}  // namespace

void NodePool::AddTemplate(std::string key, std::unique_ptr<Node> prototype) {
  if (!prototype) throw std::invalid_argument("NodePool::AddTemplate: null template");
  Entry& entry = entries_[std::move(key)];
  entry.prototype = std::move(prototype);
  entry.idle.clear();  // nodes reset to a replaced template would no longer match it
}

bool NodePool::HasTemplate(std::string_view key) const { return Lookup(key) != nullptr; }

NodePool::Entry& NodePool::At(std::string_view key) {
  const auto it = entries_.find(std::string(key));
  if (it == entries_.end()) {
    throw std::out_of_range("NodePool: no template '" + std::string(key) + "'");
  }
  return it->second;
}

const NodePool::Entry* NodePool::Lookup(std::string_view key) const {
  const auto it = entries_.find(std::string(key));
  return it == entries_.end() ? nullptr : &it->second;
}

std::unique_ptr<Node> NodePool::Acquire(std::string_view key) {
  Entry& entry = At(key);
  if (entry.idle.empty()) {
    ++entry.created;
    return entry.prototype->Clone();
  }
  std::unique_ptr<Node> node = std::move(entry.idle.back());
  entry.idle.pop_back();
  return node;
}

void NodePool::Release(std::string_view key, std::unique_ptr<Node> node) {
  if (!node) throw std::invalid_argument("NodePool::Release: null node");
  if (node->parent()) throw std::invalid_argument("NodePool::Release: node still has a parent");
  Entry& entry = At(key);
  node->InvalidateRefs();
  ResetToPrototype(*node, *entry.prototype);
  entry.idle.push_back(std::move(node));
}

std::size_t NodePool::createdCount(std::string_view key) const {
  const Entry* entry = Lookup(key);
  return entry ? entry->created : 0;
}

std::size_t NodePool::pooledCount(std::string_view key) const {
  const Entry* entry = Lookup(key);
  return entry ? entry->idle.size() : 0;
}

}  // namespace sf
