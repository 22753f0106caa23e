#pragma once
// The scrolling level map: pages of level buttons along a winding path, stacked above a base,
// drawn by five page objects that are recycled as the map scrolls (level_map_geometry.h), the
// marker (`balloon`) and highlight on the newest unlocked level, and the scrolling itself
// (map_scroller.h: drags with inertia, the mouse wheel).
//
// Nodes under the parent: "Map" (the viewport, the screen's full size) holding "Content", whose
// bottom end sits at the screen's bottom when the scroll position is 0. Content holds "Base",
// "Page_0".."Page_4" (each with its pictures "Tile_0".. and its buttons), "Highlight" and
// "Balloon". A filled button is named "Level_<n>" for the level it shows, with its number in
// "Text" and its star group "Stars" ("Star_0".."Star_2"); a locked button has neither. Buttons
// of levels that do not ship are hidden.
//
// Touches: Touch() scrolls; once a touch turns into a drag, the button it began on is let go
// of, so a drag is never a tap.
//
// Lifetime: one per map scene; the App, the parent node, the button set, the scheduler and the
// tweens must outlive it. Main thread only.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/level_map_geometry.h"
#include "game/meta/map_scene_parts.h"
#include "game/meta/map_scroller.h"

namespace sweetfall {

class App;

class LevelMapManager {
 public:
  static constexpr double kMoveSeconds = 0.2;
  // The marker after a win: checks for the loading screen and both buttons, and its flight.
  static constexpr double kMarkerCheckSeconds = 0.2;
  static constexpr int kMarkerChecks = 20;
  static constexpr double kMarkerFlightSeconds = 1.0;

  LevelMapManager(App& app, MapSceneParts scene, float viewportHeight);
  ~LevelMapManager();
  LevelMapManager(const LevelMapManager&) = delete;
  LevelMapManager& operator=(const LevelMapManager&) = delete;

  // The map start: pages laid out, the content sized, the map scrolled to DB_PassLevel, and,
  // with `isWin`, the marker's move from the last passed level to the new one.
  void Start(bool won);

  // A level button: the sound "button"; a locked level does nothing more, any other is stored
  // as DB_SelectLevel and `openPlayUI` runs.
  void ClickLevel(int num);
  std::function<void()> openPlayUI;

  // Scrolls so that level `level` is in the middle of the screen: at once when far, over
  // kMoveSeconds when near, not at all after a click when it is there already.
  void MoveLevelBtPos(int level, bool click);
  // Lays the pages out around page `c`; `all` refills every page, otherwise only the two that
  // are about to come into view.
  void RefreshMap(int c, bool all);
  // Called whenever the scroll position changes.
  void RefreshMapPos();

  // One step of a touch in content pixels (y up).
  void Touch(const sf::TouchEvent& touch, sf::Vec2 point);
  void Wheel(float notches);
  // Per frame: carries a fling on and moves the content.
  void Step(double seconds);
  // Scrolling off while a first-time highlight covers the map.
  void SetScrollEnabled(bool enabled);

  // The button showing `level`, when a shown page holds it.
  sf::Node* FindLevelButton(int level) const;
  sf::Node& balloon() const { return *balloon_; }
  sf::Node& highlight() const { return *highlight_; }
  sf::Node& content() const { return *content_; }
  MapScroller& scroller() { return scroller_; }
  bool markerMoving() const { return markerMoving_; }

  int passLevel = 1;
  int shippedLevels = 0;
  int totalGapPanelCount = 0;
  double totalPanelHight = 0.0;
  int currentMapValue = -1;
  std::vector<int> vs;
  bool isWin = false;

 private:
  struct KnownButton {
    sf::NodeRef node;
    bool seen = false;
  };

  void BuildPages();
  void FillPage(sf::Node& page, int globalPage);
  void FillButton(sf::Node& button, int level);
  void ApplyScroll();
  sf::Task MarkerIE();

  App& app_;
  MapSceneParts scene_;
  float viewportHeight_;
  MapScroller scroller_;
  bool scrollEnabled_ = true;
  sf::Node* content_ = nullptr;
  sf::Node* balloon_ = nullptr;
  sf::Node* highlight_ = nullptr;
  std::array<sf::Node*, LevelMapGeometry::kPageObjects> pages_{};
  KnownButton mapPassButton, mapLastPassButton;
  sf::TweenHandle move_;
  sf::TaskHandle marker_;
  bool markerMoving_ = false;
};

}  // namespace sweetfall
