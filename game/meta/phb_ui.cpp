/*
 * Shows the stored leaderboard text as a scrolling list with the player's own row worked in.
 * ClickInPhb uploads the player's entry and draws at once when a text is stored; otherwise it
 * shows the wait sign and leaves the drawing to RefreshIE. Start parses the text, has FillRows
 * fill the reusable rows and sets the scroll range. Touch, Wheel and Step drive the scroller, and
 * PlaceContent turns its offset into the content's position.
 */
#include "game/meta/phb_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/scheduler.h"
#include "game/meta/map_page_title.h"
#include "game/meta/phb_builtin.h"
#include "game/meta/phb_name_panel.h"
#include "game/profile/phb_world_data.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

// The list's window on the page: between the title and the tab bar.
constexpr float kListTop = 335.0f;
constexpr float kListBottom = -490.0f;
constexpr float kListWidth = 680.0f;
constexpr sf::Vec2 kWaitAt{0.0f, 0.0f};
// The rank shown on the extra row of a player below the list.
constexpr std::string_view kUnrankedText = "...";

float ListHeight() { return kListTop - kListBottom; }

}  // namespace

PhbUI::PhbUI(App& app, MapSceneParts page) : app_(app), page_(page) {
  AddMapPageTitle(page_.parent, "Ranking");
  sf::Node& list = page_.parent.CreateChild("List");
  list.SetPosition({0.0f, kListTop, 0.0f});
  // The list node sits on the window's top edge, so the middle of the clip lies half the height
  // below it.
  list.SetClip(sf::ClipRect{{0.0f, -ListHeight() / 2.0f}, {kListWidth, ListHeight()}});
  content_ = list.CreateChild("Content").Ref();
  sf::Node& wait = AddPicture(page_.parent, "Wait", "toast_bg", kWaitAt);
  AddLabel(wait, "Text", "Fetching the ranking...", {0.0f, 2.0f}, 32);
  wait.SetActive(false);
  wait_ = wait.Ref();
}

// The task uses `this` and must not resume afterwards.
PhbUI::~PhbUI() { refresh_.Stop(); }

void PhbUI::ClickInPhb() {
  UserData& user = app_.user();
  const std::string name = user.DB_PhbName();
  // Opening the name panel does not end the call: the upload below still goes out, under the
  // default name.
  if (name.empty()) app_.ui().OpenUI<PhbNamePanel>();
  app_.bridge().DDB("");
  app_.bridge().UpDB(user.DB_PassLevel(), name.empty() ? kPhbDefaultName : name, "");
  if (!user.DB_PhbWorldData().empty()) {
    Start();
    return;
  }
  ShowWait();
  // A second click restarts the wait instead of adding another task.
  refresh_.Stop();
  refresh_ = page_.scheduler.Start(RefreshIE().Named("PhbUI::RefreshIE"));
}

sf::Task PhbUI::RefreshIE() {
  // Gives the data one interval to arrive before the built-in board takes its place.
  co_await page_.scheduler.Seconds(kRefreshSeconds);
  UserData& user = app_.user();
  if (!user.DB_PhbWorldData().empty()) {
    CloseWait();
    Start();
    co_return;
  }
  // From here the stored text is not empty, so Start draws a board on each pass.
  W();
  while (true) {
    CloseWait();
    Start();
    // Checked after drawing, so the last pass has already shown the text it found.
    if (user.DB_PHB_GetDownData()) co_return;
    co_await page_.scheduler.Seconds(kRefreshSeconds);
  }
}

void PhbUI::W() { app_.user().DB_PhbWorldData(kPhbSnapshot); }

void PhbUI::CloseWait() { wait_->SetActive(false); }

void PhbUI::ShowWait() { wait_->SetActive(true); }

void PhbUI::Close() { refresh_.Stop(); }

void PhbUI::Start() {
  UserData& user = app_.user();
  const std::string text = user.DB_PhbWorldData();
  if (text.empty()) {
    ShowWait();
    return;
  }
  CloseWait();
  // One entry more than the rows: the player's own entry may be left out.
  const PhbWorldData data = ReadPhbWorldData(text, kRows + 1);
  if (data.skipped > 0) {
    app_.log().Debug(
        "PhbUI: leaderboard entries left out for a missing field or a level that is no number: " +
        std::to_string(data.skipped));
  }
  // Rows are created on the first fill and reused later. A row's centre lies half a step into its
  // slot, so row 2 sits 2.5 steps below the top.
  while (items_.size() < kRows) {
    const auto row = static_cast<float>(items_.size());
    items_.push_back(std::make_unique<PhbItem>(*content_, "Item_" + std::to_string(items_.size()),
                                               sf::Vec2{0.0f, -(row + 0.5f) * kRowStep}));
  }
  if (!playItem_) playItem_ = std::make_unique<PhbItem>(*content_, "PlayItem", sf::Vec2{});

  const auto [rows, placed] = FillRows(data.entries);
  // Rows left over from a longer board are hidden, not destroyed.
  for (std::size_t row = 0; row < kRows; ++row) items_[row]->node().SetActive(row < rows);
  const float rowsHeight = static_cast<float>(rows) * kRowStep;
  playItem_->node().SetActive(!placed);
  if (!placed) {
    // Passing false for isPlay leaves this extra row white, although it is the player's.
    playItem_->Init(kUnrankedText, user.DB_PhbName(), std::to_string(user.DB_PassLevel()), false,
                    kRows);
    playItem_->node().SetPosition({0.0f, -(rowsHeight + kPlayItemStep / 2.0f), 0.0f});
  }
  contentHeight_ = rowsHeight + (placed ? 0.0f : kPlayItemStep);
  // Only what exceeds the window scrolls. The window is 335 + 490 = 825 high, so content of 1000
  // gives a range of 175 and content of 600 gives 0.
  SetListRange(std::max(0.0, static_cast<double>(contentHeight_ - ListHeight())));
}

PhbUI::Filled PhbUI::FillRows(const std::vector<PhbEntry>& entries) {
  const std::string playerId = app_.bridge().useriddb();
  const std::string name = app_.user().DB_PhbName();
  const int level = app_.user().DB_PassLevel();
  Filled filled;
  // The rank comes from the number of rows filled, so skipped entries leave no gap.
  const auto fill = [&](std::string_view shownName, int shownLevel, bool isPlay) {
    items_[filled.rows]->Init(std::to_string(filled.rows + 1), shownName,
                              std::to_string(shownLevel), isPlay, filled.rows);
    ++filled.rows;
  };
  for (const PhbEntry& entry : entries) {
    // items_ holds kRows rows, and a further fill would index past them.
    if (filled.rows == kRows) break;
    const bool own = !playerId.empty() && entry.id == playerId;
    // The player goes before the first lower entry, or in place of their own. With entries at 530,
    // 522 and 513, a player at 520 gets rank 3 and 513 moves to rank 4. An equal level stays above
    // the player. If no entry is lower or their own, `placed` stays false and Start adds the extra
    // row.
    if (!filled.placed && (entry.level < level || own)) {
      fill(name, level, true);
      filled.placed = true;
      // The player's own entry is the row just filled; another entry moves down a row.
      if (own || filled.rows == kRows) continue;
    } else if (own) {
      continue;  // a stale entry of the player, who is shown already
    }
    fill(entry.name, entry.level, false);
  }
  return filled;
}

void PhbUI::SetListRange(double range) {
  // The list keeps the row at the top of its window when it grows or shrinks; the first fill
  // starts at the top.
  if (range != scroller_.range()) {
    // With range 1000 and offset 700 the view is 300 from the top. A new range of 1200 gives (1200
    // - 300) / 1200 = 0.75, which is again 300 from the top. The limit keeps a shrunken list from
    // ending above its window.
    const double fromTop = std::min(scroller_.range() - scroller_.offset(), range);
    scroller_.SetRange(range);
    scroller_.SetValue(range > 0.0 ? (range - fromTop) / range : 0.0);
  }
  PlaceContent();
}

void PhbUI::Touch(const sf::TouchEvent& touch, sf::Vec2 point) {
  // Once the scroller claims the touch, the buttons let go of it, so a drag does not also click.
  if (scroller_.Follow(touch, point.y)) page_.buttons.CancelTouch();
  if (touch.phase == sf::TouchPhase::Moved && scroller_.dragging()) PlaceContent();
}

// Only the scroller changes here; Step moves the content.
void PhbUI::Wheel(float notches) { scroller_.Wheel(notches); }

void PhbUI::Step(double seconds) {
  if (!scroller_.moving()) return;
  scroller_.Step(seconds);
  PlaceContent();
}

void PhbUI::PlaceContent() {
  // The scroller counts from the list's bottom end; the list starts at its top.
  const auto fromTop = static_cast<float>(scroller_.range() - scroller_.offset());
  // At the top the offset equals the range and y is 0; scrolling down raises the content.
  content_->SetPosition({0.0f, fromTop, 0.0f});
}

}  // namespace sweetfall
