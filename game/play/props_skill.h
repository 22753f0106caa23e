#pragma once
// One in-level booster button below the board (hammer, brush or glove).
//
// Display. The button is a node laid out in content pixels (hud_units.h) with children a window
// draws: the plate and the booster's icon (greyed while locked), the lock with its level text
// ("Lv." + the unlock level), the count text on its bubble, the add mark (none left: tapping
// buys), the free mark (this level is the booster's introduction level, where use is free) and
// the highlight effect, a glow behind the button that grows a little while the booster is armed.
// The animation the button plays ("PropsSkillAnim", "PropsSkillIdleAnim") is kept as its state.
//
// Unlocking. A booster unlocks once the highest unlocked level reaches its unlock level (8, 13,
// 18), or as soon as the profile holds one (a reward can grant it earlier); the unlock is stored.
// On the unlock level itself the button is open and free even with none held.
//
// Lifetime. Made by Boosters, which owns it and must outlive it; its nodes belong to the scene's
// tree. Main thread only.

#include <string>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/profile/props_types.h"

namespace sf {
class Node;
}

namespace sweetfall {

class Boosters;
class GameScene;

class PropsSkill {
 public:
  static constexpr const char* kAnim = "PropsSkillAnim";
  static constexpr const char* kIdleAnim = "PropsSkillIdleAnim";

  // The button of `type`, as a new child of `parent`; call RefreshCount to show it.
  PropsSkill(GameScene& scene, Boosters& boosters, sf::Node& parent, PropsSkillType type);
  PropsSkill(const PropsSkill&) = delete;
  PropsSkill& operator=(const PropsSkill&) = delete;

  const PropsSkillType propsSkillType;
  // This level is the booster's unlock level: it shows the free mark and its use costs nothing.
  bool isUn = false;

  // Shows the booster's icon, lock, count or free mark from the profile, storing the unlock when
  // it is due.
  void RefreshCount();
  // Plays `name`, unless the button is locked; the idle animation is not played with 5 moves or
  // fewer left nor on the unlock level, the highlight not with none held (except when free).
  void PlayAnim(std::string_view name);
  // The click entry: ignored once the level is won, while it is paused or a move resolves.
  void Click();
  // Arms or disarms the booster, or, with none held, disarms every booster and opens the
  // purchase panel.
  void ClickPropsSkill();
  // Closes the button after another was armed or after use: count refreshed, idle animation,
  // highlight off.
  void ClosePropsClick();

  // --- What a window draws ---
  sf::Node& node() const { return *node_; }
  bool locked() const { return locked_; }
  const std::string& playingAnim() const { return playingAnim_; }
  bool highlighted() const;
  // The count held, as last shown.
  int count() const { return count_; }

 private:
  void ShowLocked();
  void ShowOpen();
  // A locked button's plate and icon are greyed.
  void ShowGreyed(bool greyed);
  // The armed look: the glow behind the button, which grows a little.
  void SetHighlight(bool on);

  GameScene& scene_;
  Boosters& boosters_;
  sf::NodeRef node_;
  sf::NodeRef plate_, icon_, lock_, levelText_, countText_, addMark_, freeMark_, effect_;
  bool locked_ = false;
  int count_ = 0;
  std::string playingAnim_;
};

}  // namespace sweetfall
