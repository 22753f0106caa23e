// The refill's supply of goal pieces: levels of goal type 4 get one more "H" after each landing
// while the board holds fewer than the goal still needs, and levels of goal type 7 get "YU" keys
// at the end of every move until the refill will bring the fish still missing.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "game/data/board_keys.h"
#include "game/level/level_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall {
namespace {

// Pieces on the board whose key is one of `keys`.
int CountOnBoard(const ObjGeneration& generation, std::span<const std::string_view> keys) {
  int count = 0;
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int col = 0; col < generation.objArray().columns(); ++col) {
      const Obj* piece = generation.GetObj(row, col);
      if (piece != nullptr && std::find(keys.begin(), keys.end(), piece->data.key) != keys.end()) {
        ++count;
      }
    }
  }
  return count;
}

// The fish keys the refill may be given: "YU1" .. "YU6"; a draw of 4 or more brings a fish
// that counts toward the goal.
constexpr int kFishKinds = 6;
constexpr int kFirstCountingFish = 4;

// Lists a task's due time for as long as the task waits (and runs on): a task stopped, or gone
// with its scene, takes its entry with it. An entry already dropped (the checks were called off)
// is not looked for.
class ListedDue {
 public:
  ListedDue(std::vector<sf::Ticks>& due, sf::Ticks at) : due_(due), at_(at) { due_.push_back(at); }
  ~ListedDue() {
    if (const auto entry = std::find(due_.begin(), due_.end(), at_); entry != due_.end()) {
      due_.erase(entry);
    }
  }
  ListedDue(const ListedDue&) = delete;
  ListedDue& operator=(const ListedDue&) = delete;

 private:
  std::vector<sf::Ticks>& due_;
  sf::Ticks at_;
};

}  // namespace

sf::Task GameUI::V() { return VAfter(sf::SecondsToTicks(kSupplyCheckSeconds)); }

sf::Task GameUI::VAfter(sf::Ticks wait) {
  const ListedDue listed(supplyCheckDue_, scene_.scheduler().Now() + wait);
  const int calls = pendingChecksCalls_;
  co_await scene_.scheduler().WaitTicks(wait);
  if (calls != pendingChecksCalls_) co_return;
  ObjGeneration& generation = scene_.objGeneration();
  if (currentTarget().value - CountOnBoard(generation, std::array{kWaffleKey}) > 0) {
    generation.poolManager().AddObjKey(std::string(kWaffleKey));
  }
}

sf::Task GameUI::Clear() { return ClearAfter(sf::SecondsToTicks(kEndOfMoveSeconds)); }

sf::Task GameUI::ClearAfter(sf::Ticks wait) {
  const ListedDue listed(endOfMoveDue_, scene_.scheduler().Now() + wait);
  const int calls = pendingChecksCalls_;
  co_await scene_.scheduler().WaitTicks(wait);
  if (calls != pendingChecksCalls_) co_return;
  currentCountLs = currentTarget().value;
  if (IsGoalType(7)) YUBuild();
}

void GameUI::CallOffPendingChecks() {
  ++pendingChecksCalls_;
  endOfMoveDue_.clear();
  supplyCheckDue_.clear();
}

void GameUI::YUBuild() {
  ObjGeneration& generation = scene_.objGeneration();
  PoolManager& pool = generation.poolManager();
  if (pool.PDCon(kFishPrefix)) return;
  const int missing = currentCountLs - CountOnBoard(generation, kCountedFishKeys);
  scene_.log().Debug(fmt::format("YU还差 生成 {}", missing));
  for (int counted = 0; counted < missing;) {
    const int kind = scene_.random().Range(1, kFishKinds + 1);
    pool.AddObjKey(fmt::format("{}{}", kFishPrefix, kind));
    if (kind >= kFirstCountingFish) ++counted;
  }
}

}  // namespace sweetfall
