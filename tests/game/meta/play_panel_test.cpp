// The level-start panel on its own: the advert start, which spends no life and only counts while
// the panel is open, when the advert button shows, and its close button in the two scenes.

#include "game/meta/play_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// OpenUI gets no arguments here, so the level reaches the panel only through the profile's
// selected level. OpenFor therefore selects the level before it opens the panel.
class PlayPanelTest : public MetaTest {
 protected:
  PlayPanel& OpenFor(int level) {
    user().DB_SelectLevel(level);
    return app().ui().OpenUI<PlayPanel>();
  }
};

TEST_F(PlayPanelTest, TheAdvertStartSpendsNoLifeAndMarksTheLevel) {
  user().DB_PassLevel(12);
  // Regeneration is still under way with two lives set, so a refresh cannot fill them up and the
  // later check for 2 shows that the start itself took none.
  SetLives(2);
  OpenFor(11);
  TapPanel(PlayPanel::kName, "Rect/AdBt");
  EXPECT_EQ(app().bridge().lastid(), "PLay");
  EXPECT_EQ(app().transition().canvasObject(), nullptr) << "nothing before the advert is watched";

  // The callback stands for the end of the advert. No frame is stepped afterwards, so the scene,
  // the level and the advert mark must all change within this call.
  app().bridge().VideoAdCallBack();
  EXPECT_EQ(user().GetUserLoveCount(), 2);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::norvikgamein);
  EXPECT_EQ(app().state().level(), 11);
  EXPECT_TRUE(app().state().dataManager.adPlay);
  EXPECT_TRUE(app().state().dataManager.playUsePropsList.empty());
}

TEST_F(PlayPanelTest, AnAdvertWatchedAfterThePanelClosedStartsNothing) {
  user().DB_PassLevel(12);
  OpenFor(11);
  TapPanel(PlayPanel::kName, "Rect/AdBt");
  TapPanel(PlayPanel::kName, "Rect/CloseBt");
  // Thirty frames let the closing finish. The assertion after them makes sure the callback really
  // arrives with the panel gone, not while it is still closing.
  StepRunFrames(30);
  ASSERT_FALSE(Shown(PlayPanel::kName));

  app().bridge().VideoAdCallBack();
  EXPECT_EQ(app().transition().canvasObject(), nullptr);
  EXPECT_FALSE(app().state().dataManager.adPlay);
}

TEST_F(PlayPanelTest, TheAdvertButtonShowsAboveLevelTenAndStarsFollowTheBest) {
  user().DB_PassLevel(20);
  user().DB_LevelStar(10, true, 2);
  PlayPanel& panel = OpenFor(10);
  EXPECT_FALSE(panel.adBt->active());
  EXPECT_TRUE(panel.stars[0]->active());
  EXPECT_TRUE(panel.stars[1]->active());
  EXPECT_FALSE(panel.stars[2]->active());
  app().ui().CloseUI(PlayPanel::kName);

  // The reference from the first opening is read again after this one, so the test relies on the
  // manager reusing the same panel object. Levels 10 and 11 are the two sides of the advert
  // button's limit.
  OpenFor(11);
  EXPECT_TRUE(panel.adBt->active());
  EXPECT_FALSE(panel.stars[0]->active()) << "level 11 has no stars yet";
  app().ui().CloseUI(PlayPanel::kName);

  // No star result was stored for level 20. It equals the passed level, and that alone lights all
  // three stars.
  OpenFor(20);
  for (const sf::NodeRef& star : panel.stars) {
    EXPECT_TRUE(star->active()) << "the newest level shows all three";
  }
}

TEST_F(PlayPanelTest, CloseReturnsToTheMapOnlyFromTheGameScene) {
  struct Case {
    SceneType scene;
    bool leaves;
  };
  for (const Case c : {Case{SceneType::vqmap, false}, Case{SceneType::norvikgamein, true}}) {
    SCOPED_TRACE(std::string(SceneName(c.scene)));
    app().transition().currentSceneType = c.scene;
    OpenFor(4);
    TapPanel(PlayPanel::kName, "Rect/CloseBt");
    // Both cases end with the map as the current scene, and the first one starts there, so only
    // the canvas object tells whether a transition was begun.
    EXPECT_EQ(app().transition().canvasObject() != nullptr, c.leaves);
    EXPECT_EQ(app().transition().currentSceneType, SceneType::vqmap);
    // The closing must be over before the next pass opens the same panel again.
    StepRunFrames(120);
    EXPECT_FALSE(Shown(PlayPanel::kName));
  }
}

}  // namespace
}  // namespace sweetfall::testing
