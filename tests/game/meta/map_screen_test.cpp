// The map screen after a won level: the payout flight and its counters, the box guidance with
// its once-per-profile highlight, the key event, the boxes' widgets and the bottom tabs.

#include "game/meta/level_scene_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/level_map_manager.h"
#include "game/meta/map_scene.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Enters the map screen on 60 shipped levels with a chosen profile and game result, steps its
// frames by hand, and compares what is stored with what the widgets show. WinWith puts the result
// of a won game into the app's play state, which the next map entry reads, so it has to come
// before StartMap. StartMap builds a new scene over the same app, so calling it twice in one test
// is a second visit with the profile as the first left it. The screen can be asked for only once a
// map has been started.
class MapScreenTest : public MetaTest {
 protected:
  MapScreenTest() { ShipLevels(60); }

  MapScene& StartMap() {
    map_.reset();
    map_.emplace(app());
    map_->Start();
    return *map_;
  }
  LevelSceneUI& screen() { return map_->screen(); }

  void WinWith(GameEndData paid) {
    PlayRunState& play = app().state().play;
    play.gameEndState = GameEndState::Win;
    play.gameEndData = paid;
  }
  // Looks at direct children of the UI node only; each name match adds one, as a bool counts as 0
  // or 1.
  int FlyingIcons() {
    int count = 0;
    for (const auto& child : map_->root().Find("UI")->children())
      count += child->name() == "FlyIcon";
    return count;
  }

  // Declared in the derived fixture, so the scene is destroyed before the base fixture's app,
  // which it was built on.
  std::optional<MapScene> map_;
};

TEST_F(MapScreenTest, ThePayoutFliesCoinsAndStarsCountingUpThenOpensTheLevelStart) {
  user().DB_PassLevel(6);
  user().DB_SelectLevel(6);
  WinWith({.coin = 30, .star = 2, .key = 1, .jingzhuCoin = 0});
  // The map is entered through a transition; the payout waits for its overlay to go.
  app().transition().LoadLevel(SceneType::vqmap);
  MapScene& map = StartMap();
  // 1000 is the starting balance: while the overlay is up nothing has been paid.
  EXPECT_EQ(user().DB_Coin(), 1000);

  ASSERT_TRUE(
      map.frames().StepUntil([this] { return app().transition().canvasObject() == nullptr; }, 120));
  // Six frames are enough to begin the payout and too few for it to land, so the checks below see
  // the stored totals (1000 + 30 = 1030) ahead of the displayed ones.
  map.frames().StepFrames(6);
  EXPECT_EQ(user().DB_Coin(), 1030) << "paid at once";
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 2);
  EXPECT_EQ(user().DB_QmbKeyBoxCount(), 0) << "no key event runs";
  // The result is used up by the payout, which is why the second visit further down finds nothing
  // to pay.
  EXPECT_EQ(app().state().play.gameEndState, GameEndState::No);
  EXPECT_TRUE(screen().isAnimIng);
  EXPECT_GT(FlyingIcons(), 0);
  EXPECT_LT(std::stoi(BarCoins()), 1030) << "the coins count up as they land";
  EXPECT_EQ(screen().starBox().countText(), "0/20");
  Tap(map, "UI/SignBt");
  EXPECT_FALSE(Shown(PlayPanel::kName));

  map.frames().StepFrames(90);
  EXPECT_EQ(BarCoins(), "1030");
  EXPECT_EQ(screen().starBox().countText(), "2/20");
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_FALSE(screen().isAnimIng);
  EXPECT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 6");

  // A second visit pays nothing and opens nothing.
  app().ui().CloseUI(PlayPanel::kName);
  StepRunFrames(30);
  // 120 frames are more than the 96 in which the first visit's payout finished, so a second payout
  // would have shown up by now.
  StartMap().frames().StepFrames(120);
  EXPECT_EQ(user().DB_Coin(), 1030);
  EXPECT_EQ(user().DB_QmbStarBoxCount(), 2);
  EXPECT_FALSE(Shown(PlayPanel::kName));
}

TEST_F(MapScreenTest, AWinAlreadyPaidRunsTheGuidanceAtOnce) {
  user().DB_PassLevel(6);
  // An empty result is still a win but has nothing to fly, so the guidance comes within two
  // frames.
  WinWith({});
  StartMap().frames().StepFrames(2);
  EXPECT_FALSE(screen().isAnimIng);
  EXPECT_TRUE(Shown(PlayPanel::kName));
}

TEST_F(MapScreenTest, AFullStarBoxIsHighlightedOnceAndThenOnlyShakes) {
  user().DB_PassLevel(6);
  // 22 is past the 20 the box asks for, so the box is ready to open.
  user().DB_QmbStarBoxCount(22);
  WinWith({});
  StartMap().frames().StepFrames(2);
  EXPECT_TRUE(screen().isMaskIng);
  EXPECT_TRUE(map_->root().Find("UI/Mask")->active());
  EXPECT_TRUE(map_->root().Find("UI/Finger")->active());
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(screen().starBox().Guide);
  EXPECT_TRUE(user().DB_QmbStarBoxGuide());
  EXPECT_FALSE(Shown(PlayPanel::kName));
  // The map does not scroll under the highlight, and the tabs do not turn.
  const double at = map_->map().scroller().offset();
  // A 200-unit drag given to the scene itself; the offset is then compared exactly, so even a
  // small movement would fail the test.
  map_->Touch({sf::TouchPhase::Began, {}}, {0.0f, 0.0f});
  map_->Touch({sf::TouchPhase::Moved, {}}, {0.0f, -200.0f});
  map_->Touch({sf::TouchPhase::Ended, {}}, {0.0f, -200.0f});
  EXPECT_EQ(map_->map().scroller().offset(), at);
  // Calls the handler directly instead of tapping, so what is tested is the screen's own refusal
  // and not a button hidden behind the mask.
  screen().DownBtClick(2);
  EXPECT_EQ(screen().lastIndex, 1);

  screen().CloseMask();
  EXPECT_TRUE(BarShown());
  EXPECT_FALSE(screen().starBox().Guide);

  // The win has to be set again for the second visit, while the star count stays at 22; only the
  // stored guide flag differs from the first visit.
  WinWith({});
  StartMap().frames().StepFrames(2);
  EXPECT_FALSE(screen().isMaskIng) << "only once per profile";
  EXPECT_EQ(screen().starBox().animation(), "doudong");
  EXPECT_TRUE(Shown(PlayPanel::kName));
}

TEST_F(MapScreenTest, BoxWidgetsShowTheirProgress) {
  user().DB_PassLevel(9);
  user().DB_QmbStarBoxCount(7);
  StartMap();
  EXPECT_EQ(screen().starBox().countText(), "7/20");
  EXPECT_EQ(screen().starBox().animation(), "jingzhi");
  EXPECT_FALSE(map_->root().Find("UI/StarBox/OpenBt")->active());
  EXPECT_EQ(screen().levelBox().countText(), "Lv 9/10");
  EXPECT_FALSE(screen().levelBox().canOpen());
  user().DB_PassLevel(10);
  // The level was changed while the screen was open, so the boxes are refreshed by hand. The limit
  // is inclusive: 9 of 10 cannot open, 10 of 10 can.
  screen().RefreshBox();
  EXPECT_TRUE(screen().levelBox().canOpen());
  EXPECT_TRUE(map_->root().Find("UI/LevelBox/OpenBt")->active());
  EXPECT_EQ(screen().levelBox().animation(), "doudong");
}

TEST_F(MapScreenTest, TenWinsStartAThreeDayKeyEventShownFromLevelTwentyFive) {
  user().DB_PassLevel(24);
  user().DB_QmbKeyWinCount(10);
  const std::int64_t now = user().clock().GetCurrentSecond();
  StartMap();
  // The ten wins are traded for the event: their count drops to zero and the key box begins at
  // one.
  EXPECT_EQ(user().DB_QmbKeyWinCount(), 0);
  EXPECT_EQ(user().DB_QmbKeyBoxCount(), 1);
  // The stored time is the end of the event, three days of 86400 seconds after the start.
  EXPECT_EQ(user().DB_QmbKeyBoxLastTime(), now + 259200);
  EXPECT_FALSE(map_->root().Find("UI/KeyBox")->active()) << "not shown below level 25";

  user().DB_PassLevel(25);
  StartMap();
  EXPECT_TRUE(map_->root().Find("UI/KeyBox")->active());
  EXPECT_EQ(screen().keyBox().countText(), "1/10");

  // Moves the clock on by exactly the event's length; the end moment itself already counts as
  // over.
  run_.clock().AdvanceSeconds(259200);
  StartMap();
  EXPECT_FALSE(map_->root().Find("UI/KeyBox")->active()) << "the event is over";
}

TEST_F(MapScreenTest, ABottomTabTurnsThePagedView) {
  StartMap();
  EXPECT_EQ(screen().lastIndex, 1);
  EXPECT_TRUE(map_->root().Find("UI/DownBts/Tab_1/Label")->active());
  Tap(*map_, "UI/DownBts/Tab_2");
  map_->frames().StepFrames(30);
  EXPECT_EQ(screen().lastIndex, 2);
  // Going one tab to the right moves the pages' parent one page of 720 units to the left; tab 1 is
  // its rest position at 0.
  EXPECT_FLOAT_EQ(map_->root().FindChild("Pages")->position().x, -720.0f);
  EXPECT_TRUE(map_->root().Find("UI/DownBts/Tab_2/Label")->active());
  EXPECT_FALSE(map_->root().Find("UI/DownBts/Tab_1/Label")->active());
  Tap(*map_, "UI/DownBts/Tab_1");
  map_->frames().StepFrames(30);
  EXPECT_FLOAT_EQ(map_->root().FindChild("Pages")->position().x, 0.0f);
}

}  // namespace
}  // namespace sweetfall::testing
