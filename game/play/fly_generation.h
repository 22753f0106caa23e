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
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/sequence_handle.h"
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
  // How long each icon in the air still flies before it is counted, in the order they started.
  std::vector<sf::Ticks> LandingsIn() const;
  // Every icon in the air goes without being counted (a restored snapshot brings its own).
  void CancelFlights();
  // An icon, shown at the goal panel, that is counted `landsIn` from now (a restored snapshot
  // re-arms the flights it had).
  void ResumeFlight(sf::Ticks landsIn);

 private:
  GameScene& scene_;
  GameUI& ui_;
  // Makes an icon showing `sprite` at `position` under the icon layer.
  sf::Node& NewIcon(sf::Vec3 position, std::string sprite);
  // Ends the flight whose icon is `icon`: the goal counts it and the icon goes.
  void Land(const sf::NodeRef& icon);

  std::unique_ptr<sf::Node> template_;
  sf::NodeRef layer_;
  // The timelines of the icons in the air, in the order they started.
  std::vector<sf::SequenceHandle> flights_;
};

}  // namespace sweetfall
