#pragma once
// Starts a node's animation from the DataSpine row named after the node. The row key is the
// node's name without a trailing "(Clone)", so a copy finds the row of its original. On
// construction it
//   1. attaches the animation data named by SpineAnimName (AnimSpine);
//   2. if Anim is not empty, plays it on track 0, looping when Loop is "1";
//   3. for a board animation (not isUi): uses a non-empty Layer as the node's drawing order, and
//      queues a non-empty dijiStr to loop after the first animation.
// Throws sf::DataError when the table has no such row, the data cannot be loaded, the data has
// no such animation, or Layer is not a number.
//
// Lifetime: the player belongs to the scene's runner and lives as long as the node; this object
// only keeps a shared handle to it. The table, the AnimSpine and the runner are used during
// construction only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_runner.h"
#include "engine/scene/node.h"
#include "game/data/data_spine.h"
#include "game/ui/anim_spine.h"

namespace sweetfall {

class SpineAnimItem {
 public:
  struct Settings {
    bool isUi = false;    // an interface element rather than a board animation
    std::string dijiStr;  // the follow-on animation of a board animation; empty for none
  };

  static constexpr std::string_view kCloneSuffix = "(Clone)";

  SpineAnimItem(sf::Node& node, Settings settings, const DataSpine& table, AnimSpine& spine,
                sf::AnimationRunner& runner);

  // The DataSpine row key of a node called `nodeName`.
  static std::string_view RowKey(std::string_view nodeName);

  const Settings& settings() const { return settings_; }
  const std::shared_ptr<sf::AnimationPlayer>& player() const { return player_; }

 private:
  Settings settings_;
  std::shared_ptr<sf::AnimationPlayer> player_;
};

}  // namespace sweetfall
