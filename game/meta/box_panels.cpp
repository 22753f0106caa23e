/*
 * Gives each reward box its own rules on top of the shared panel: when it counts as full, which
 * table its rewards come from and what an opening does to the stored progress. The base calls
 * ShowProgress at the end of each Show, ResetCounter after the open button and AfterClose while
 * closing. Progress lives in the user data and not in the panels. The key box also runs a
 * countdown task of its own.
 */
#include "game/meta/box_panels.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/scheduler.h"
#include "game/data/data_key_box.h"
#include "game/data/data_level_box.h"
#include "game/data/data_star_box.h"
#include "game/meta/box_widget.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {

// --- Star box ---

StarBoxPanel::StarBoxPanel(App& app)
    : BoxPanelBase(app, "Star Box", "star_box", kPlacementStarBox, AdvertRoute::StarBox) {}

void StarBoxPanel::ShowProgress() {
  const int stars = app().user().DB_QmbStarBoxCount();
  if (stars >= BoxWidget::openStarCount) {
    ShowOpenView();
    return;
  }
  // With 14 stars the bar stands at 0.7 and the text asks for 6 more.
  ShowFill(stars, BoxWidget::openStarCount,
           "Collect " + std::to_string(BoxWidget::openStarCount - stars) + " stars to open!");
}

std::array<BoxReward, 3> StarBoxPanel::DrawRewards() {
  return DrawBoxRewards(app().tables().Instance<DataStarBox>(), app().random());
}

void StarBoxPanel::ResetCounter() { app().user().DB_QmbStarBoxCount(0); }

void StarBoxPanel::AfterClose() {
  // In other scenes closing the star box leaves the selected level and the play panel request
  // alone.
  if (app().transition().currentSceneType != SceneType::norvikgamein) return;
  UserData& user = app().user();
  user.DB_SelectLevel(user.DB_PassLevel());
  app().state().isOpenPlayUI = true;
}

// --- Level box ---

LevelBoxPanel::LevelBoxPanel(App& app)
    : BoxPanelBase(app, "Level Box", "level_box", kPlacementLevelBox, AdvertRoute::LevelBox) {}

void LevelBoxPanel::ShowProgress() {
  UserData& user = app().user();
  const int target = user.DB_QmbLevelBoxPassNumber();
  if (user.QmbIsCanOpenLevelState()) {
    ShowOpenView();
    return;
  }
  ShowFill(user.DB_QmbLevelBoxNumber(), target,
           "Reach Level " + std::to_string(target) + " to open!");
}

std::array<BoxReward, 3> LevelBoxPanel::DrawRewards() {
  return DrawBoxRewards(app().tables().Instance<DataLevelBox>(), app().random());
}

void LevelBoxPanel::ResetCounter() {
  UserData& user = app().user();
  // The stored level stays as it is and the target moves on: 190 becomes 200, and 200 stays 200.
  user.DB_QmbLevelBoxPassNumber(
      std::min(user.DB_QmbLevelBoxPassNumber() + kTargetStep, kLastTarget));
}

// --- Key box ---

KeyBoxPanel::KeyBoxPanel(App& app)
    : BoxPanelBase(app, "Key Box", "key_box", kPlacementKeyBox, AdvertRoute::KeyBox) {}

// The countdown task uses this panel's label, so it must not outlive the panel.
KeyBoxPanel::~KeyBoxPanel() { countDown_.Stop(); }

void KeyBoxPanel::Build() {
  BoxPanelBase::Build();
  timeText_ =
      AddLabel(*node().Find("Rect"), "TimeText", {}, {0.0f, 190.0f}, 34, kBodyTextColour).Ref();
}

void KeyBoxPanel::Hide() {
  countDown_.Stop();
  BoxPanelBase::Hide();
}

std::string KeyBoxPanel::TimeLeftText(std::int64_t seconds) {
  if (seconds <= 0) return {};
  // Hours are not folded into days: 3725 gives "1:02:05" and 259200 gives "72:00:00".
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void KeyBoxPanel::ShowProgress() {
  const int keys = app().user().DB_QmbKeyBoxCount();
  ShowFill(keys, BoxWidget::openKeyCount,
           std::to_string(keys) + "/" + std::to_string(BoxWidget::openKeyCount));
  // Replaces the progress view just set, so the order of these two calls matters.
  if (keys >= BoxWidget::openKeyCount) ShowOpenView();
  // Show can run again on an open panel; stopping the old task first keeps a single countdown
  // writing the label.
  countDown_.Stop();
  countDown_ = manager().scheduler().Start(CountDownIE().Named("KeyBoxPanel::CountDownIE"));
}

sf::Task KeyBoxPanel::CountDownIE() {
  UserData& user = app().user();
  while (true) {
    const std::int64_t left = user.DB_QmbKeyBoxLastTime() - user.clock().GetCurrentSecond();
    SetLabelText(timeText_, TimeLeftText(left));
    // The label is written before this test, so the last pass leaves it empty. An opening sets the
    // end time to 0, which ends the loop at its next pass.
    if (left <= 0) co_return;
    co_await manager().scheduler().Seconds(1.0);
  }
}

std::array<BoxReward, 3> KeyBoxPanel::DrawRewards() {
  return DrawBoxRewards(app().tables().Instance<DataKeyBox>(), app().random());
}

void KeyBoxPanel::ResetCounter() {
  UserData& user = app().user();
  user.DB_QmbKeyBoxCount(0);
  user.DB_QmbKeyBoxLastTime(0);
}

}  // namespace sweetfall
