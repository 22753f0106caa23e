#pragma once
// The level map, for now a placeholder on one screen: the background, the top bar (coins, lives
// and the countdown to the next life), the title "Level " + the newest unlocked level, a grid
// of level buttons (map_levels.h) and a big play button. Passed and newest levels open the
// level-start panel (PlayPanel) for that level; locked ones only click.
//
// Nodes under root(): "Bg", "TopBar" (map_top_bar.h), "Title", "Levels" holding one button
// "Level_<n>" per level shown (its number in "Text", its three stars "Stars/Star_0".."Star_2",
// sprites star_full / star_empty; locked buttons have neither), and "PlayBt".
//
// Start() plays the map's music, lays the screen out and, when the scene opens after a won
// level, waits for the loading overlay to go (checking every 0.1 s, at most 2 s), pays out what
// the level-end record still holds (level_end_payout.h) with the top bar counting the coins up
// over one second, and then opens the level-start panel for DB_SelectLevel.
//
// Driving: see InterfaceScene. The panels it opens must be registered (RegisterMetaPanels).
// Lifetime: one per visit of the map; the App must outlive it; destroy the previous map scene
// before making the next, since its top bar is the profile's one top bar. Main thread only.

#include <memory>

#include "engine/core/task.h"
#include "game/meta/interface_scene.h"

namespace sweetfall {

class MapTopBar;

class MapScene : public InterfaceScene {
 public:
  // Checks for the loading overlay before the payout.
  static constexpr double kLoadingCheckSeconds = 0.1;
  static constexpr int kLoadingChecks = 20;
  static constexpr double kCoinCountUpSeconds = 1.0;

  explicit MapScene(App& app);
  ~MapScene();

  // Call once, before the first frame.
  void Start();

  // Built by Start().
  MapTopBar& topBar() { return *topBar_; }

  // A level button: the click sound; a level above the newest unlocked one does nothing more,
  // any other is stored as DB_SelectLevel and opens the level-start panel.
  void ClickLevel(int num);
  // The play button: the click sound, DB_PassLevel stored as DB_SelectLevel, the level-start
  // panel.
  void ClcikOpenPlayUI();

 private:
  void BuildLevelButtons(sf::Node& parent);
  sf::Task PayoutIE();
  void OpenPlayUI();

  std::unique_ptr<MapTopBar> topBar_;
  int passLevel = 1;
};

}  // namespace sweetfall
