/*
 * Turns events of play into progress on today's cat tasks. The constructor sorts today's task ids
 * into groups by type; each event then calls Add with its type, which raises the pending amount of
 * every task in that group. Flush hands the pending amounts to the profile and empties them.
 */
#include "game/scene/cat_task_manager.h"

#include <array>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

#include "game/data/data_cat_task.h"
#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

// The candy colour keys whose removal the colour tasks count, by task type "1" .. "4".
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kColourTaskTypes{{
    {"A", "1"},
    {"B", "2"},
    {"C", "3"},
    {"D", "4"},
}};

constexpr std::string_view kSpecialFiredType = "5";
constexpr std::string_view kStarsType = "6";
constexpr std::string_view kBoosterType = "7";
constexpr std::string_view kWinType = "9";

}  // namespace

CatTaskManager::CatTaskManager(const DataCatTask& table, UserData& user, sf::Log& log)
    : user_(user) {
  for (const std::string& id : user.DB_ToDayCatTask()) {
    const auto* row = table.dDataObj().Find(id);
    if (row == nullptr) {
      log.Error(fmt::format("today's cat task \"{}\" has no row in DataCatTask", id));
      continue;
    }
    type_key_Dic[(*row)[DataCatTaskType::TaskType]].push_back(id);
  }
}

CatTaskManager::~CatTaskManager() { Flush(); }

// A key that matches none of the four colours adds nothing.
void CatTaskManager::RemoveObj(std::string_view objKey) {
  for (const auto& [colour, type] : kColourTaskTypes) {
    if (objKey == colour) Add(type, 1);
  }
}

void CatTaskManager::TriggerSkill() { Add(kSpecialFiredType, 1); }

void CatTaskManager::GetStar(int count) { Add(kStarsType, count); }

void CatTaskManager::UseProp() { Add(kBoosterType, 1); }

void CatTaskManager::WinLevel() { Add(kWinType, 1); }

const std::vector<std::string>& CatTaskManager::TasksOfType(std::string_view type) const {
  // Static, so the reference returned for a type without tasks today stays valid after the call.
  static const std::vector<std::string> kNone;
  const auto found = type_key_Dic.find(type);
  return found == type_key_Dic.end() ? kNone : found->second;
}

void CatTaskManager::Add(std::string_view type, int amount) {
  for (const std::string& id : TasksOfType(type)) {
    int& pending = pending_[id];
    // The sum is made in 64 bits before SaturatedCount sees it: 2147483647 + 1 arrives as
    // 2147483648 instead of overflowing an int.
    pending = SaturatedCount(std::int64_t{pending} + amount);
  }
}

void CatTaskManager::Flush() {
  if (pending_.empty()) return;
  user_.Batch([this] {
    for (const auto& [id, amount] : pending_) user_.DB_CatTaskValue(id, amount, true);
  });
  // Without this the next Flush would write the same amounts again. It follows the batch, so if
  // that throws, the progress is still pending.
  pending_.clear();
}

}  // namespace sweetfall
