#pragma once
// The level map scene: the scrolling map of level buttons (LevelMapManager) in the middle page
// of the map screen (LevelSceneUI: top bar, boxes, play button, tabs, the payout after a win).
//
// Start() lays the map out, scrolls it to the newest unlocked level and runs the screen's start
// task; after a won level the marker moves from the last passed level to the new one, the map
// pays out what the level-end record still holds and guides the player to a full box or opens
// the level-start panel.
//
// Driving: see InterfaceScene; Touch() also scrolls the map and Wheel() takes the mouse wheel.
// The panels it opens must be registered (RegisterMetaPanels).
// Lifetime: one per visit of the map; the App must outlive it. Main thread only.

#include <memory>

#include "engine/input/touch_event.h"
#include "game/meta/interface_scene.h"

namespace sweetfall {

class LevelMapManager;
class LevelSceneUI;
class TopUIPanel;

class MapScene : public InterfaceScene {
 public:
  explicit MapScene(App& app);
  ~MapScene();

  // Call once, before the first frame.
  void Start();

  bool Touch(const sf::TouchEvent& touch, sf::Vec2 point);
  void Wheel(float notches);

  LevelMapManager& map() { return *map_; }
  LevelSceneUI& screen() { return *screen_; }
  TopUIPanel& topBar();

 private:
  std::unique_ptr<LevelSceneUI> screen_;
  std::unique_ptr<LevelMapManager> map_;
};

}  // namespace sweetfall
