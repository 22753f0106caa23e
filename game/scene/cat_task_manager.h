#pragma once
// The cat's daily tasks as a level counts them: events of play add progress to today's tasks of
// the matching type. The groups of today's task ids by event type (`type_key_Dic`) are read once,
// when the game scene is built. Progress is gathered in memory and written to the profile in one
// commit by Flush(), which the scene calls at the end of every frame, and on destruction: a
// cascade removes dozens of candies in a frame, and one store write each would cost the frame.
//
// The event types are the task table's `TaskType` texts:
//   "1" .. "4"  a candy of colour key "A" .. "D" was removed (RemoveObj)
//   "5"         a special candy fired (TriggerSkill)
//   "6"         stars earned by a win (GetStar)
//   "7"         an in-level booster was used (UseProp)
//   "9"         a level was won (WinLevel)
// Petting ("8") happens on the map, in the cat panel, which counts it itself. Progress is not
// capped at a task's target.
//
// Lifetime: one per game scene, owned by it; the profile and tables must outlive it. Main thread
// only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sf {
class Log;
}

namespace sweetfall {

class DataCatTask;
class UserData;

class CatTaskManager {
 public:
  // Groups today's tasks by their type. A stored task id without a table row (a damaged
  // profile) is left out with a line in the log: it never stops a level from starting.
  CatTaskManager(const DataCatTask& table, UserData& user, sf::Log& log);
  ~CatTaskManager();
  CatTaskManager(const CatTaskManager&) = delete;
  CatTaskManager& operator=(const CatTaskManager&) = delete;

  // A piece of key `objKey` left the board.
  void RemoveObj(std::string_view objKey);
  // A special candy fired.
  void TriggerSkill();
  // A won level earned `count` stars.
  void GetStar(int count);
  // An in-level booster was used.
  void UseProp();
  // A level was won.
  void WinLevel();
  // Today's task ids of event type `type`, in today's order.
  const std::vector<std::string>& TasksOfType(std::string_view type) const;
  // Writes the progress gathered since the last flush to the profile, in one commit.
  void Flush();

 private:
  void Add(std::string_view type, int amount);

  UserData& user_;
  std::map<std::string, std::vector<std::string>, std::less<>> type_key_Dic;
  std::map<std::string, int, std::less<>> pending_;  // progress not yet written, by task id
};

}  // namespace sweetfall
