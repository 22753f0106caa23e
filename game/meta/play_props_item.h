#pragma once
// One pre-level booster on the level-start panel: its icon, the count badge, the add mark, the
// in-use mark and the lock. The boosters are locked until DB_PassLevel reaches
// UserData::GetPlayPropsOpenLevel() (then the unlock is stored for good). A tap selects or
// unselects a booster the player holds; with none left it asks `buy` for the booster purchase
// (reward type = type + 4).
//
// Nodes under the parent: "Prop_<type>" (tappable) with "Icon", "Count" (its "Text"), "Add",
// "InUse" and "Lock".
//
// Lifetime: its panel's nodes, buttons and tweens must outlive it. Main thread only.

#include <functional>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/profile/props_types.h"
#include "game/profile/rewards.h"

namespace sf {
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class App;

class PlayPropsItem {
 public:
  static constexpr double kLockGrowSeconds = 0.8;
  static constexpr double kLockShrinkSeconds = 0.3;

  struct Parts {
    sf::Node& parent;
    sf::ButtonSet& buttons;
    sf::TweenRunner& tweens;
  };
  PlayPropsItem(App& app, PlayPropsSkillType type, Parts parts, sf::Vec2 at,
                std::function<void(RewardType)> buy);
  ~PlayPropsItem();
  PlayPropsItem(const PlayPropsItem&) = delete;
  PlayPropsItem& operator=(const PlayPropsItem&) = delete;

  // Shows the count and the marks; `refresh` unselects the item first.
  void Init(bool refresh);
  void Click();
  // The first unlock: the lock grows, then shrinks away while the item is set up afresh.
  void UnLock();

  bool locked() const;
  const PlayPropsSkillType playPropsSkillType;
  bool useIng = false;

 private:
  void ShowMarks();

  App& app_;
  sf::TweenRunner& tweens_;
  std::function<void(RewardType)> buy_;
  sf::NodeRef count_, countText_, add_, inUse_, lock_;
  sf::TweenHandle lockTween_;
};

}  // namespace sweetfall
