// The level map: its pages as the player scrolls them, the level buttons' looks and taps, the
// jump or glide to a level, the marker after a win, and starting a level with and without lives.

#include "game/meta/map_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "game/meta/level_map_manager.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Runs the level map by touches and stepped frames and compares what it shows with the stored
// progress and the levels that ship. Tests store levels, stars, lives and the end state first and
// then call StartMap(), since the map takes its opening position and looks from them. Page objects
// are reused as the map scrolls, so a level's button is looked up again after each move. Stepping
// the map's frames moves the scroller, the marker and the lives bar.
constexpr float kScreenHeight = 1280.0f;

// Holds the map under test and turns its node tree into values that are easy to compare: letters
// for buttons, points for taps and covered heights for pages.
class MapSceneTest : public MetaTest {
 protected:
  // Drops the map of an earlier call before building the next, so references from that call, and
  // nodes found through levels(), end here. Calling levels() before the first StartMap() would
  // read an empty optional.
  MapScene& StartMap() {
    map_.reset();
    map_.emplace(app());
    map_->Start();
    return *map_;
  }
  LevelMapManager& levels() { return map_->map(); }

  // Level n's button as one letter: o(pen), c(urrent), l(ocked), or - when no shown page holds
  // it; open and current buttons also show their number and stars ("o2": open, two stars).
  std::string Looks(int level) {
    const sf::Node* button = levels().FindLevelButton(level);
    // A level that does not ship and a level whose page has been scrolled away both end up here.
    if (button == nullptr) return "-";
    const std::string& sprite = button->sprite()->key;
    const sf::Node& number = *button->FindChild("Text");
    const sf::Node& stars = *button->FindChild("Stars");
    if (sprite == "level_button_locked") {
      return number.active() || stars.active() ? "l with number or stars" : "l";
    }
    // Any sprite that is neither locked nor open counts as the current one.
    std::string looks = sprite == "level_button_open" ? "o" : "c";
    // A hidden or wrong number adds a mark, giving "o?2" instead of "o2", so the comparison fails
    // and shows the reason.
    if (!number.active() || number.label()->text != std::to_string(level)) looks += "?";
    int full = 0;
    // Each star is a child node that is active when earned, and the bool adds 0 or 1.
    for (std::size_t i = 0; i < 3; ++i) full += stars.child(i).active();
    return looks + std::to_string(full);
  }

  // A finger going down at `from` and moving by `step` a frame for `frames` frames, then lifting.
  void Drag(sf::Vec2 from, float step, int frames) {
    sf::Vec2 at = from;
    map_->Touch({sf::TouchPhase::Began, {}}, at);
    for (int i = 0; i < frames; ++i) {
      // One move and one frame per turn make `step` a speed: 20 for 20 frames is 400 pixels of
      // finger travel. A positive step moves the finger up and takes the map towards its lower
      // levels.
      at.y += step;
      map_->Touch({sf::TouchPhase::Moved, {}}, at);
      map_->frames().Step();
    }
    // No frame follows the lift, so the map may still be gliding on return and the caller steps
    // those frames itself.
    map_->Touch({sf::TouchPhase::Ended, {}}, at);
  }

  // Where a node is on screen (content pixels from the centre).
  static sf::Vec2 OnScreen(const sf::Node& node) {
    const sf::Vec3 at = node.worldPosition();
    return {at.x, at.y};
  }

  void TapLevel(int level) {
    const sf::Node* button = levels().FindLevelButton(level);
    // ASSERT_NE leaves only this helper, so the calling test goes on after a failure here.
    ASSERT_NE(button, nullptr) << "level " << level << " is not on a shown page";
    const sf::Vec2 at = OnScreen(*button);
    // The finger lifts where it went down, with no move or frame between, which is what makes this
    // a tap and not a drag.
    map_->Touch({sf::TouchPhase::Began, {}}, at);
    map_->Touch({sf::TouchPhase::Ended, {}}, at);
  }

  // Every stretch of the screen is covered by a shown page (or the base), and every shown page
  // holds the levels its height says.
  void ExpectNoEmptyPage() {
    const sf::Node& content = levels().content();
    // The screen's centre is height 0, so its lower edge is at -640. With the content at y = -3640
    // that edge lies 3000 above the content's bottom.
    const double bottom = -kScreenHeight / 2.0 - content.position().y;  // screen bottom in content
    // Below the first page the base shows.
    double covered = std::max(bottom, static_cast<double>(LevelMapGeometry::kBaseHeight));
    std::vector<std::pair<double, double>> spans;
    for (const auto& child : content.children()) {
      // rfind with position 0 tests for a prefix. Page objects that are switched off are skipped,
      // since they cover nothing on screen.
      if (child->name().rfind("Page_", 0) != 0 || !child->active()) continue;
      const double pageBottom = child->position().y;
      spans.emplace_back(pageBottom, pageBottom + LevelMapGeometry::kPageHeight);
      // Undoes the page position, which is the base height plus the page number times the page
      // height. Rounding keeps a small float error from giving the page below.
      const int page = static_cast<int>(std::lround((pageBottom - LevelMapGeometry::kBaseHeight) /
                                                    LevelMapGeometry::kPageHeight));
      // Levels count from 1 and pages from 0: at 12 levels a page, page 5 begins with level 61. An
      // object moved to a new height but still holding its old levels has no such button.
      const int first = page * LevelsPerPage() + 1;
      const sf::Node* firstButton = child->FindChild("Level_" + std::to_string(first));
      EXPECT_NE(firstButton, nullptr) << "page " << page << " shows other levels";
    }
    // Sorted from the bottom up, one pass is enough: each page that touches the covered part
    // extends it, and a page beyond a gap leaves it as it was.
    std::sort(spans.begin(), spans.end());
    for (const auto& [from, to] : spans) {
      // Half a pixel is allowed between neighbouring pages for float rounding.
      if (from <= covered + 0.5 && to > covered) covered = to;
    }
    // The covered part has to reach the upper edge of the screen, 1280 above the lower one.
    EXPECT_GE(covered, bottom + kScreenHeight) << "a gap above content height " << covered;
  }

  std::optional<MapScene> map_;
};

TEST_F(MapSceneTest, FromLevelOneTheMapHoldsTwoHundredMoreLevelsLockedWithoutNumbers) {
  // Enough levels ship for level 201 to have a button, so a "-" for it could only mean that its
  // page is not shown.
  ShipLevels(260);
  user().DB_LevelStar(1, true, 2);
  StartMap();
  EXPECT_EQ(Looks(1), "c2");
  EXPECT_EQ(Looks(2), "l");
  EXPECT_EQ(levels().FindLevelButton(2)->worldPosition().y >
                levels().FindLevelButton(1)->worldPosition().y,
            true)
      << "levels go up the map";
  EXPECT_GE(levels().totalGapPanelCount * LevelsPerPage(), 201);
  // No frame is stepped after the jump to the top, so the pages are refreshed by hand before they
  // are checked.
  levels().scroller().SetValue(1.0);
  levels().RefreshMapPos();
  EXPECT_EQ(Looks(201), "l");
  EXPECT_EQ(Looks(1), "-") << "the pages far below were recycled";
}

TEST_F(MapSceneTest, ButtonsShowPassedLevelsWithTheirStarsAndHideLevelsThatDoNotShip) {
  // With 8 levels shipped and level 5 the newest, 1 to 4 are open, 5 is current, 6 to 8 are
  // locked, and 9 and 10 have no button at all.
  ShipLevels(8);
  user().DB_LevelStar(1, true, 3);
  user().DB_LevelStar(2, true, 1);
  user().DB_PassLevel(5);
  StartMap();
  std::vector<std::string> looks;
  for (int level = 1; level <= 10; ++level) looks.push_back(Looks(level));
  EXPECT_EQ(looks,
            (std::vector<std::string>{"o3", "o1", "o0", "o0", "c0", "l", "l", "l", "-", "-"}));
  EXPECT_EQ(LabelText(map_->root().Find("UI/LevelPlate/LevelText")->Ref()), "Level 5");
}

TEST_F(MapSceneTest, ScrollingTheWholeMapNeverShowsAnEmptyPage) {
  ShipLevels(260);
  user().DB_PassLevel(60);
  StartMap();
  ExpectNoEmptyPage();
  // Slow drags all the way down, then flings all the way up, checking every frame.
  for (int i = 0; i < 80 && levels().scroller().offset() > 0.0; ++i) {
    Drag({0.0f, -300.0f}, 20.0f, 20);
    ExpectNoEmptyPage();
  }
  EXPECT_EQ(levels().scroller().offset(), 0.0);
  for (int fling = 0; fling < 60 && levels().scroller().value() < 1.0; ++fling) {
    Drag({0.0f, 300.0f}, -60.0f, 6);
    // The finger covers only 360 pixels per fling and the glide after it does the rest, so the
    // pages are checked on each of its frames, up to 120.
    for (int frame = 0; frame < 120 && levels().scroller().moving(); ++frame) {
      map_->frames().Step();
      ExpectNoEmptyPage();
    }
  }
  EXPECT_EQ(levels().scroller().value(), 1.0);
}

TEST_F(MapSceneTest, ATapOpensTheLevelStartADragFromAButtonOnlyScrollsALockedLevelOnlyClicks) {
  ShipLevels(30);
  user().DB_PassLevel(5);
  user().DB_SelectLevel(5);
  StartMap();
  run_.TakeSounds();

  // Level 7 is above the newest level 5: the tap is heard, but no panel opens and the selected
  // level stays.
  TapLevel(7);
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"});
  EXPECT_FALSE(Shown(PlayPanel::kName));
  EXPECT_EQ(user().DB_SelectLevel(), 5);

  const double before = levels().scroller().offset();
  // The drag starts right on an open button, so only its 80 pixels of movement keep it from
  // counting as a tap. It comes before the real tap, while the panel is still closed.
  Drag(OnScreen(*levels().FindLevelButton(3)), -10.0f, 8);
  EXPECT_FALSE(Shown(PlayPanel::kName)) << "a drag is not a tap";
  EXPECT_NE(levels().scroller().offset(), before);

  TapLevel(3);
  EXPECT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(user().DB_SelectLevel(), 3);
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 3");
}

TEST_F(MapSceneTest, ThePlayButtonJumpsToTheNewestLevelFromFarAndGlidesFromNear) {
  ShipLevels(300);
  user().DB_PassLevel(150);
  StartMap();
  // The map has just opened on the newest level, so this is the position that the play button must
  // come back to.
  const double home = levels().scroller().value();
  const sf::Node* newest = levels().FindLevelButton(150);
  ASSERT_NE(newest, nullptr);
  EXPECT_NEAR(OnScreen(*newest).y, 0.0, 60.0) << "the newest level starts in the middle";

  // The two distances lie on either side of the jump limit: a far start must be home at once, a
  // near one only after some frames.
  for (const double away : {0.5, 0.1}) {
    SCOPED_TRACE(away);
    levels().scroller().SetValue(home - away);
    levels().RefreshMapPos();
    Tap(*map_, "UI/PlayBt");
    if (away > LevelMapGeometry::kJumpDistance) {
      EXPECT_DOUBLE_EQ(levels().scroller().value(), home) << "a far level is jumped to";
    } else {
      EXPECT_NE(levels().scroller().value(), home) << "a near one is glided to";
      // 14 frames, under a quarter of a second, must be enough to finish the glide.
      map_->frames().StepFrames(14);
      EXPECT_NEAR(levels().scroller().value(), home, 1e-6);
    }
    EXPECT_TRUE(Shown(PlayPanel::kName));
    app().ui().CloseUI(PlayPanel::kName);
    // Gives the level-start panel time to close, so that the next pass sees one opened by its own
    // tap.
    StepRunFrames(30);
  }
}

TEST_F(MapSceneTest, AfterAWinTheMarkerMovesFromTheLastPassedLevelToTheNewOne) {
  ShipLevels(30);
  // Level 6 is the newest after the win, so the marker has to start at level 5 and end at 6.
  user().DB_PassLevel(6);
  app().state().play.gameEndState = GameEndState::Win;
  StartMap();
  const sf::Node& balloon = levels().balloon();
  const float fromX = levels().FindLevelButton(5)->worldPosition().x;
  const float toX = levels().FindLevelButton(6)->worldPosition().x;
  // The checks below compare only x within one pixel. If the two buttons stood in line, they would
  // pass without any movement.
  ASSERT_GT(std::abs(fromX - toX), 50.0f) << "the two buttons stand apart on the path";
  // After one frame the marker must still be at the old level, which proves that it travels and
  // does not start at its goal.
  map_->frames().Step();
  EXPECT_TRUE(balloon.activeInHierarchy());
  EXPECT_NEAR(balloon.worldPosition().x, fromX, 1.0f);
  map_->frames().StepFrames(70);
  EXPECT_NEAR(balloon.worldPosition().x, toX, 1.0f);
  EXPECT_FALSE(levels().markerMoving());
  EXPECT_NEAR(levels().highlight().worldPosition().x, toX, 1.0f);
}

TEST_F(MapSceneTest, PlayWithoutLivesOpensTheLivesPanelAndItsAdvertFillsThem) {
  ShipLevels(12);
  user().DB_PassLevel(3);
  SetLives(0);
  // Kept to show that a refused start changes neither the count of lives nor the time at which
  // they will be full.
  const int fullTime = user().QmbFullLoveTime();
  MapScene& map = StartMap();

  Tap(map, "UI/PlayBt");
  ASSERT_TRUE(Shown(PlayPanel::kName));
  EXPECT_EQ(PanelText(PlayPanel::kName, "Rect/Title/LevelText"), "Level 3");
  TapPanel(PlayPanel::kName, "Rect/PlayBt");

  EXPECT_TRUE(Shown("BuyLovePanelUI"));
  EXPECT_EQ(user().QmbLoveCount(), 0);
  EXPECT_EQ(user().QmbFullLoveTime(), fullTime);
  // With no lives the tap must not begin a transition, so there is no transition canvas and the
  // scene is still the map.
  EXPECT_EQ(app().transition().canvasObject(), nullptr);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::vqmap);
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/StatusText"), "No lives left");
  // The clock has not moved since the lives were set to 0, so the whole half hour for the next one
  // is left.
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/TimeText"), "Next life in 30:00");

  TapPanel("BuyLovePanelUI", "Rect/WatchBt");
  app().bridge().VideoAdCallBack();  // the host reports the advert watched
  EXPECT_EQ(user().GetUserLoveCount(), 5);
  // The panel and the lives bar pick up the new count while frames run, so a second is stepped
  // before their texts are read.
  map.frames().StepFrames(60);
  EXPECT_EQ(PanelText("BuyLovePanelUI", "Rect/StatusText"), "Lives: 5");
  EXPECT_EQ(BarLives(), "5");
  EXPECT_EQ(BarTime(), "Full");
}

TEST_F(MapSceneTest, PlayWithLivesSpendsOneOnceAndLeavesForTheLevel) {
  ShipLevels(12);
  user().DB_PassLevel(3);
  SetLives(5);
  MapScene& map = StartMap();

  TapLevel(2);
  TapPanel(PlayPanel::kName, "Rect/PlayBt");
  // Only the first tap may count: a second one taking effect would leave 3 lives instead of 4.
  TapPanel(PlayPanel::kName, "Rect/PlayBt");  // a second tap while the panel closes

  EXPECT_EQ(user().GetUserLoveCount(), 4);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::norvikgamein);
  EXPECT_NE(app().transition().canvasObject(), nullptr);
  // The level being started is the one tapped, 2, and not the newest, 3.
  EXPECT_EQ(app().state().level(), 2);
  EXPECT_FALSE(app().state().dataManager.adPlay);
  // One frame is enough for the bar to show the spent life and the full 30:00 until it returns.
  map.frames().Step();
  EXPECT_EQ(BarLives(), "4");
  EXPECT_EQ(BarTime(), "30:00");
  map.frames().StepFrames(30);
  EXPECT_FALSE(Shown(PlayPanel::kName));
  // Read again once the panel has gone, in case the second tap spent a life late.
  EXPECT_EQ(user().GetUserLoveCount(), 4);
}

}  // namespace
}  // namespace sweetfall::testing
