#pragma once
// The leaderboard page of the map screen: up to 50 players by the number of levels they have
// passed, best first, with the player's own row put in its place and tinted; a player who ranks
// below every row shown gets an extra row under the list with the rank "...". The rows come
// from the leaderboard text in the profile ("PhbWorldData", game/profile/phb_world_data.h),
// which the host fills after a download request; while it is empty the page shows a wait
// notice, and 3 s after opening it the built-in board is written there instead.
//
// ClickInPhb (the tab opening the page): opens the name panel when the player has no name yet,
// asks the host for the board (DDB) and uploads the player's entry (UpDB, the default name while
// none is chosen); then fills the rows at once when the text is there, or shows the wait notice
// and starts the refresh task: after 3 s it fills the rows from the text that arrived, or writes
// the built-in board and fills them every 3 s until today's download flag
// (DB_PHB_GetDownData) is set. Opening again stops the task before starting a new one, and so
// does closing the page (Close, the map's other tabs).
//
// Filling (Start): the walk puts the player's row before the first entry whose level is below
// the player's DB_PassLevel, or in place of the entry that carries the player's id; the entries
// after it move down a row, and an entry that carries the player's id once the player is placed
// is left out, so the player never shows twice. Rows past the entries are hidden.
//
// Scrolling: the list scrolls like the map (drag, fling, wheel) inside its window on the page;
// the map scene hands it the touches and wheel turns while the page is shown.
//
// Nodes under the page: "Title", "List" (clipped) with "Content" holding "Item_0".."Item_49"
// and "PlayItem" (PhbItem), and "Wait".
//
// Lifetime: one per map screen; the App and the scene's nodes, buttons, scheduler and tweens
// must outlive it. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/meta/map_scene_parts.h"
#include "game/meta/map_scroller.h"
#include "game/meta/phb_item.h"
#include "game/profile/phb_world_data.h"

namespace sweetfall {

class App;

class PhbUI {
 public:
  static constexpr std::size_t kRows = 50;
  static constexpr double kRefreshSeconds = 3.0;
  static constexpr float kRowStep = 135.0f;
  static constexpr float kPlayItemStep = 130.0f;

  // `page` is the paged view's page the leaderboard fills.
  PhbUI(App& app, MapSceneParts page);
  ~PhbUI();
  PhbUI(const PhbUI&) = delete;
  PhbUI& operator=(const PhbUI&) = delete;

  void ClickInPhb();
  // Fills the rows from the stored leaderboard text, or shows the wait notice while it is empty.
  void Start();
  // Writes the built-in board into "PhbWorldData".
  void W();
  void CloseWait();
  // The page is left: the refresh task stops.
  void Close();

  // Touches (content pixels) and wheel notches while the page is shown; Step each frame.
  void Touch(const sf::TouchEvent& touch, sf::Vec2 point);
  void Wheel(float notches);
  void Step(double seconds);

  [[nodiscard]] const std::vector<std::unique_ptr<PhbItem>>& items() const { return items_; }
  [[nodiscard]] const PhbItem& playItem() const { return *playItem_; }
  [[nodiscard]] bool waitShown() const { return wait_->active(); }
  [[nodiscard]] bool refreshing() const { return refresh_.IsRunning(); }
  // The list's height: every row shown, and the extra row when it shows.
  [[nodiscard]] float contentHeight() const { return contentHeight_; }

 private:
  struct Filled {
    std::size_t rows = 0;  // rows filled from the top
    bool placed = false;   // the player's row is among them
  };

  sf::Task RefreshIE();
  Filled FillRows(const std::vector<PhbEntry>& entries);
  void ShowWait();
  void SetListRange(double range);
  void PlaceContent();

  App& app_;
  MapSceneParts page_;
  sf::NodeRef content_, wait_;
  std::vector<std::unique_ptr<PhbItem>> items_;
  std::unique_ptr<PhbItem> playItem_;
  MapScroller scroller_;
  float contentHeight_ = 0.0f;
  sf::TaskHandle refresh_;
};

}  // namespace sweetfall
