#pragma once
// The map screen around the scrolling map: the level text and the animated play button, the
// sign-in button with its red dot, the settings button, the star, level and key box widgets, the
// offers' icons, the bottom tabs turning a paged view (the map in the middle, the leaderboard on
// the right), the first-time box highlight (a cover and a pointing finger), and the payout flight
// after a won level. The top bar above it is the run's window (TopUIPanel), which the start task
// shows.
//
// Start() runs the start task: the map's music, the top bar, the red dot, the boxes (with the
// key event's start check), the level text; from the start screen, the sign-in panel while
// today's claim is open; then, once no loading screen shows (checked every 0.1 s, at most 20
// times), the payout after a won level: the flight of coin, star and key icons with the
// counters going up as they land, and the box guidance (AnimEnd), which shakes a full box,
// highlights it the first time, or opens the level-start panel.
//
// Nodes under the parent: "Pages" (the paged view: "LeftPage", the map, "RightPage" with the
// leaderboard, PhbUI) and "UI":
// "LevelText", "PlayBt", "SignBt" (its dot "RedPoint"), "SettingBt", "CatBt", "StarBox",
// "LevelBox", "KeyBox", the offers' icons (map_shop_icons.h), "DownBts" ("Tab_0".."Tab_2", each
// with "Icon" and "Label"), and while the
// highlight is up "Mask" and "Finger". Flying icons are "FlyIcon" children of "UI". While another
// page than the map is shown, the boxes, the offers' icons and "PlayBt" wait under the inactive
// "UI/OffMapPage".
//
// Lifetime: one per map scene; the App, the nodes, the buttons, the scheduler and the tweens
// must outlive it. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/meta/box_widget.h"
#include "game/meta/level_end_payout.h"
#include "game/meta/map_scene_parts.h"
#include "game/meta/map_shop_icons.h"
#include "game/profile/rewards.h"

namespace sweetfall {

class App;
class LevelMapManager;
class PhbUI;
class TopUIPanel;

class LevelSceneUI {
 public:
  static constexpr double kLoadingCheckSeconds = 0.1;
  static constexpr int kLoadingChecks = 20;
  static constexpr double kCoinEverySeconds = 0.07;
  static constexpr double kStarEverySeconds = 0.15;
  static constexpr double kKeyEverySeconds = 0.07;
  static constexpr double kIconFlightSeconds = 0.6;
  static constexpr double kTabSeconds = 0.2;
  static constexpr double kTabLabelSeconds = 0.5;
  static constexpr double kPageTurnSeconds = 0.3;
  static constexpr int kTabs = 3;
  static constexpr double kRatingDelaySeconds = 1.7;
  static constexpr double kFlyPropSeconds = 0.8;

  LevelSceneUI(App& app, MapSceneParts scene);
  ~LevelSceneUI();
  LevelSceneUI(const LevelSceneUI&) = delete;
  LevelSceneUI& operator=(const LevelSceneUI&) = delete;

  // The paged view's middle page, where the map goes; call before Start().
  sf::Node& mapPage() const { return *mapPage_; }
  // Starts the start task with the map it sits around.
  void Start(LevelMapManager& map);

  // The play button: the button sound, DB_PassLevel as DB_SelectLevel, the map scrolled to it
  // and the level-start panel.
  void ClcikOpenPlayUI();
  // Opens the level-start panel unless a loading screen shows; clears isOpenPlayUI.
  void OpenPlayUI();
  void SettingClick();
  // The rating prompt 1.7 s after a sign-in claim of day slot 1, until the second request was
  // answered.
  void HaoPing(int SignCount);
  void ClickSignUI();
  // The cat panel, or its notice before the cat comes; never ignored.
  void ClickCat();
  // The free-reward and the crown buttons: the button sound, then their panels; ignored while
  // icons fly or the highlight is up.
  void ClickFreeUI();
  void ClickCrownUI();
  // Bottom tab i: ignored while icons fly or the highlight is up. Tab 2 opens the leaderboard;
  // the others close it.
  void DownBtClick(int i);
  // Highlights tab i (the paged view reports a swipe through it).
  void SelectBtn(int i);
  // Flies the icons of granted rewards into the play button, then runs the payout step (which
  // pays only after a won level).
  void FlyProp(const RewardControl& rewardControl);
  void RefreshBox();
  void RefreshSignRedPoint();
  // Removes the first-time box highlight.
  void CloseMask();
  // The box guidance, also run when the payout flight ends.
  void AnimEnd();
  // The key event's start: ten wins since the last start begin a three-day event with one key.
  void OpenKeyActive();

  // The run's top bar (opened when none exists).
  [[nodiscard]] TopUIPanel& topBar() const;
  [[nodiscard]] MapShopIcons& shopIcons() const { return *shopIcons_; }
  BoxWidget& starBox() const { return *starBox_; }
  BoxWidget& levelBox() const { return *levelBox_; }
  BoxWidget& keyBox() const { return *keyBox_; }
  [[nodiscard]] PhbUI& phbUI() const { return *phbUI_; }
  int lastIndex = 1;
  bool isAnimIng = false;
  bool isMaskIng = false;

 private:
  void Build();
  void BuildTabs(sf::Node& ui);
  void ClickBox(BoxWidget& box, std::string_view panel);
  // The boxes, the offers' icons and the play button belong to the map page; the other pages
  // need their room.
  void ShowMapWidgets(bool shown);
  sf::Task StartIE();
  void Payout();
  sf::Task PayoutFlightIE(LevelEndPayout paid, int starsBefore, int keysBefore);
  void FlyIcon(std::string sprite, sf::Vec3 to, std::function<void()> landed);
  // A full box shakes, or the first time it is full, the highlight points at it (true).
  bool GuideBox(BoxWidget& box, bool guidedBefore);
  void ShowMask(BoxWidget& box);
  void JumpCro();

  App& app_;
  MapSceneParts scene_;
  LevelMapManager* map_ = nullptr;
  sf::Node* mapPage_ = nullptr;
  sf::Node* pages_ = nullptr;
  sf::Node* ui_ = nullptr;
  std::unique_ptr<BoxWidget> starBox_, levelBox_, keyBox_;
  std::unique_ptr<MapShopIcons> shopIcons_;
  std::unique_ptr<PhbUI> phbUI_;
  sf::NodeRef levelText, levelBtAnim, redPoint_SignObj, mask, fingerObj;
  // The map page's widgets under "UI" (from index mapWidgetsAt_ on, as built), and the inactive
  // "OffMapPage" that holds them while another page is shown.
  std::vector<sf::NodeRef> mapWidgets_;
  std::size_t mapWidgetsAt_ = 0;
  sf::NodeRef offMapPage_;
  std::array<sf::NodeRef, kTabs> tabIcons_, tabLabels_;
  sf::Task HaoPingIE();

  sf::TaskHandle start_, flight_, rating_;
};

}  // namespace sweetfall
