/*
 * Hands out piece objects and takes them back, so that a removed piece can return as a new one
 * instead of being built again. MakeObj enters each new piece in `storage_` and `objs_`;
 * AddObjStack and OutObjStack then move it in and out of the stack `objPool_` without touching
 * those two lists. EndClear compares `objs_` with the grid, so a piece handed out must stand in
 * its cell, or be inactive, before it runs.
 */
#include "game/match/pool_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

PoolManager::PoolManager(GameScene& scene, sf::Node& parent) : scene_(scene), parent_(parent) {}

PoolManager::~PoolManager() = default;

bool PoolManager::IsPooled(const Obj* obj) const {
  return std::find(objPool_.begin(), objPool_.end(), obj) != objPool_.end();
}

void PoolManager::AddObjStack(Obj* obj) {
  if (obj == nullptr || !obj->exists()) {
    scene_.log().Debug("Add Not Game");
    return;
  }
  // A second entry for the same piece would let OutObjStack hand it out twice.
  if (IsPooled(obj)) return;
  obj->SetActive(false);
  objPool_.push_back(obj);
}

ObjOutData PoolManager::OutObjStack() {
  // The comparison is strict: with 10 entries a piece is made, with 11 the top one is popped.
  // Entries whose object is gone are dropped on the way, and if none is live the loop drains the
  // stack and falls through to MakeObj.
  if (objPool_.size() > kMinPooled) {
    for (std::size_t pops = objPool_.size(); pops > 0 && !objPool_.empty(); --pops) {
      Obj* obj = objPool_.back();
      objPool_.pop_back();
      if (!obj->exists()) continue;
      obj->SetActive(true);
      obj->gameObject()->SetScale({1.0f, 1.0f, 1.0f});
      ObjOutData out{obj, {}};
      if (!objPoolKeyStr_.empty()) {
        out.key = std::move(objPoolKeyStr_.front());
        objPoolKeyStr_.pop_front();
      }
      return out;
    }
  }
  return {MakeObj(), {}};
}

Obj* PoolManager::MakeObj() {
  sf::Node& node = parent_.CreateChild("Obj");
  storage_.push_back(std::make_unique<Obj>(scene_, node));
  Obj* obj = storage_.back().get();
  objs_.push_back(obj);
  return obj;
}

std::vector<bool> PoolManager::PooledAlive() const {
  std::vector<bool> alive;
  for (const Obj* obj : objPool_) alive.push_back(obj->exists());
  return alive;
}

void PoolManager::RestorePooled(const std::vector<bool>& alive) {
  std::vector<Obj*> spare;
  for (Obj* obj : objPool_) {
    if (obj->exists()) spare.push_back(obj);
  }
  objPool_.clear();
  for (const bool live : alive) {
    Obj* obj = nullptr;
    // With live pieces A and B pooled in that order, the pattern {true, false, true} gives B, a
    // new destroyed piece, then A.
    if (live && !spare.empty()) {
      obj = spare.back();
      spare.pop_back();
    } else {
      obj = MakeObj();
      obj->SetActive(false);
      if (!live) obj->DestroyObject();
    }
    objPool_.push_back(obj);
  }
  // A live piece neither on the board nor in the pool would be a stray.
  for (Obj* obj : spare) obj->DestroyObject();
}

void PoolManager::AddObjKey(std::string key) { objPoolKeyStr_.push_back(std::move(key)); }

bool PoolManager::PDCon(std::string_view text) const {
  return std::any_of(objPoolKeyStr_.begin(), objPoolKeyStr_.end(), [text](const std::string& key) {
    return key.find(text) != std::string::npos;
  });
}

void PoolManager::EndClear() {
  // Every object here carries its piece, so the only entries to drop are gone objects and
  // strays: active pieces whose cell in the grid holds a different piece.
  const ObjGeneration& generation = scene_.objGeneration();
  std::erase_if(objs_, [&](Obj* obj) {
    if (!obj->exists()) return true;
    // Pooled pieces are inactive and stay listed; they belong to no cell, so the grid test below
    // would take them for strays.
    if (!obj->activeSelf()) return false;
    const Obj* held = generation.GetObj(obj->data.row(), obj->data.col());
    if (held == obj) return false;
    scene_.log().Debug(fmt::format(
        "EndClear stray piece at ({}, {}); its cell holds the piece at ({}, {})", obj->data.pos.x,
        obj->data.pos.y, held ? held->data.pos.x : -1.0f, held ? held->data.pos.y : -1.0f));
    obj->DestroyObject();
    return true;
  });
}

}  // namespace sweetfall
