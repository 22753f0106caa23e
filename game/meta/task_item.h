#pragma once
// One row of the cat's task page: today's task i with its text, its progress as "v/n" and a
// fill, the reward text, and one of three marks: not done yet ("NoBt", a grey button that only
// clicks), ready to take ("GetBt") and taken ("yesObj", a tick). Taking the reward stores the
// task as taken and pays 2 food, whatever the reward text says.
//
// Nodes under the row "Task_<i>" (the plate): "Content", "Progress" ("Back", "Fill", "Text"),
// "Reward", "NoBt", "GetBt", "yesObj".
//
// Lifetime: the nodes belong to the cat panel's tree; the profile, the table and the button set
// must outlive the row. Main thread only.

#include <functional>
#include <string>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace sweetfall {

class AudioManage;
class DataCatTask;
class UserData;

class TaskItem {
 public:
  static constexpr int kRewardFood = 2;

  TaskItem(int i, sf::Node& parent, sf::Vec2 at, sf::ButtonSet& buttons, AudioManage& audio,
           UserData& user, std::function<void()> onFoodChanged);

  // Shows today's task `key` (its row of `table`); a key without a row hides the row.
  void Init(const std::string& key, const DataCatTask& table);
  void Refresh();
  // Takes the reward of a finished task (only the take button offers it).
  void Click();
  void ClickNo();

  enum class State { NotDone, Ready, Taken };
  [[nodiscard]] State state() const { return state_; }

  int i;
  std::string key;
  sf::NodeRef row, content, progressText, progressFill, reward, noBt, getBt, yesObj;

 private:
  AudioManage& audio_;
  UserData& user_;
  std::function<void()> onFoodChanged_;
  int target_ = 0;
  State state_ = State::NotDone;
};

}  // namespace sweetfall
