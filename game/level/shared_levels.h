#pragma once
// The level files read, parsed and checked once for any number of runs: headless runs side by
// side on threads, or one after another, take a level's model from here instead of reading and
// parsing its file again. A level that fails to load keeps nothing, and the next request loads
// it again (and fails in the same words). Safe to use from several threads.
//
// Lifetime: what Get returns may outlive this object.

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "game/level/level_file.h"

namespace sweetfall {

class SharedLevels {
 public:
  SharedLevels() = default;
  SharedLevels(const SharedLevels&) = delete;
  SharedLevels& operator=(const SharedLevels&) = delete;

  // Level `number` as `load` reads and checks it, on the first request; what `load` throws goes
  // to the caller.
  std::shared_ptr<const LevelFile> Get(int number, const std::function<LevelFile()>& load) {
    const std::lock_guard lock(mutex_);
    std::shared_ptr<const LevelFile>& slot = levels_[number];
    if (!slot) slot = std::make_shared<const LevelFile>(load());
    return slot;
  }

 private:
  std::mutex mutex_;
  std::map<int, std::shared_ptr<const LevelFile>> levels_;  // by level number
};

}  // namespace sweetfall
