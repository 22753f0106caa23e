#pragma once
// The pool of piece objects of one scene, and a queue of keys to give to the next new pieces.
//
// Ownership. The pool owns every piece it ever made, for the whole scene: pieces circulate
// between the board (ObjGeneration::objArray holds them, not owning) and the stack of inactive
// ones, and their memory is only freed with the pool. A piece whose object was destroyed stays
// in memory (exists() false) so that late holders of its pointer never dangle; EndClear only
// drops it from the list `objs`. The pieces' nodes are made under `parent`, which the node tree
// owns and which must outlive the pool's use of it.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;
class Obj;

// A piece handed out by OutObjStack, with the pending key it must take ("" = none).
struct ObjOutData {
  Obj* obj = nullptr;
  std::string key;
};

class PoolManager {
 public:
  // Handing out a pooled piece needs more than this many in the pool.
  static constexpr std::size_t kMinPooled = 10;

  PoolManager(GameScene& scene, sf::Node& parent);
  ~PoolManager();
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

  // Deactivates `obj` and pushes it; nothing if it is already pooled; a missing piece (null,
  // or its object destroyed) logs "Add Not Game".
  void AddObjStack(Obj* obj);
  // With more than 10 pooled pieces: pops until a live one comes out, activates it at scale 1
  // and hands it out with the next pending key (or ""). Otherwise (or when no popped piece is
  // live) a new piece, with "": pending keys wait meanwhile.
  ObjOutData OutObjStack();
  // Queues a key for a future new piece.
  void AddObjKey(std::string key);
  // Whether each pooled entry's object still exists, bottom of the stack first: how many there
  // are decides whether a new piece is taken from the pool or made.
  std::vector<bool> PooledAlive() const;
  // Makes the stack hold entries of the same pattern, reusing the pooled pieces and making or
  // destroying pieces as needed.
  void RestorePooled(const std::vector<bool>& alive);
  // Replaces the pending keys.
  void SetPendingKeys(std::deque<std::string> keys) { objPoolKeyStr_ = std::move(keys); }
  // Whether any pending key contains `text`.
  bool PDCon(std::string_view text) const;
  // After every move: drops pieces whose object is gone, and destroys and drops strays (active
  // pieces that the grid no longer holds at their cell), logging both positions.
  void EndClear();

  // Every piece made and not yet dropped by EndClear, in the order they were made.
  const std::vector<Obj*>& objs() const { return objs_; }
  std::size_t pooledCount() const { return objPool_.size(); }
  const std::deque<std::string>& objPoolKeyStr() const { return objPoolKeyStr_; }

 private:
  Obj* MakeObj();
  bool IsPooled(const Obj* obj) const;

  GameScene& scene_;
  sf::Node& parent_;
  std::vector<std::unique_ptr<Obj>> storage_;  // every piece ever made; freed with the pool
  std::vector<Obj*> objs_;
  std::vector<Obj*> objPool_;  // a stack: the back is popped first
  std::deque<std::string> objPoolKeyStr_;
};

}  // namespace sweetfall
