#pragma once
// The goal icons of one game scene. When the board collects a goal piece, an icon of the goal
// flies from the piece's place to the goal panel: it reserves the goal piece when it starts
// (GameUI::GetTargetPos) and the goal is counted only when it lands
// (GameUI::RefreshTargetNumber_FlyEnd), 1.1 s + d x 0.035 s after the start for a flight of d
// world units. Flights run independently; each landing counts one.
//
// As the scene's GoalSink it is where the board sends its goal events: icons fly, and a goal
// counted without an icon goes straight to the goal display.
//
// Icons are copies of one template (a node with a picture child "Img") made under the icon
// layer, in world units, and destroy themselves when they have landed. The layer belongs to the
// scene's tree; the scene and the goal display must outlive this object. Main thread only.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/board/goal_sink.h"
#include "game/level/levels_type.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;
class GameUI;

class FlyGeneration final : public GoalSink {
 public:
  // The flight toward the goal panel takes this long per world unit of distance.
  static constexpr double kSecondsPerUnit = 0.035;
  // Wait delays an icon by this long.
  static constexpr double kWaitSeconds = 0.5;

  FlyGeneration(GameScene& scene, GameUI& ui);
  ~FlyGeneration() override;
  FlyGeneration(const FlyGeneration&) = delete;
  FlyGeneration& operator=(const FlyGeneration&) = delete;

  // Starts a flight at once from `position` (world units) showing `sprite` (empty: the goal's own
  // picture). Nothing when `goalType` is not the level's goal type.
  void NewFlyObj(LevelsType goalType, sf::Vec3 position, std::string sprite);
  // A timed task: NewFlyObj with the goal's own picture 0.5 s from now. Start it on the scene's
  // scheduler.
  sf::Task Wait(LevelsType goalType, sf::Vec3 position);

  // --- GoalSink ---
  void AdvanceWithoutIcon() override;
  void SendIcon(LevelsType goalType, sf::Vec3 worldPosition, std::string sprite) override;

  // Icons in the air.
  std::size_t flyingCount() const;

 private:
  GameScene& scene_;
  GameUI& ui_;
  std::unique_ptr<sf::Node> template_;
  sf::NodeRef layer_;
};

}  // namespace sweetfall
