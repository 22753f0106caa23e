// The level-start panel on its own: the advert start, which spends no life and only counts while
// the panel is open, when the advert button shows, its close button in the two scenes, and the
// idle hand over its play button.

#include "game/meta/play_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/meta/buy_skill_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Opens the level-start panel without a map scene and checks what its buttons do to lives,
// boosters and the scene transition. The panel takes its level from the profile, so the helpers
// store the selected level before opening it. Adverts finish only when a test calls the bridge's
// callback, which lets a test act between asking for an advert and having watched it. The second
// fixture covers the boosters: their unlocking, their one gift, and how chosen ones are spent when
// play starts.
class PlayPanelTest : public MetaTest {
 protected:
  PlayPanel& OpenFor(int level) {
    user().DB_SelectLevel(level);
    return app().ui().OpenUI<PlayPanel>();
  }
};

TEST_F(PlayPanelTest, TheAdvertStartSpendsNoLifeAndMarksTheLevel) {
  user().DB_PassLevel(12);
  SetLives(2);
  // Level 11 is the lowest at which the advert button shows.
  OpenFor(11);
  TapPanel(PlayPanel::kName, "Rect/AdBt");
  EXPECT_EQ(app().bridge().lastid(), "PLay");
  EXPECT_EQ(app().transition().canvasObject(), nullptr) << "nothing before the advert is watched";

  app().bridge().VideoAdCallBack();
  // Still the two lives set above; SetLives leaves regeneration under way, so a refresh cannot
  // hide a life that was spent.
  EXPECT_EQ(user().GetUserLoveCount(), 2);
  EXPECT_EQ(app().transition().currentSceneType, SceneType::norvikgamein);
  EXPECT_EQ(app().state().level(), 11);
  EXPECT_TRUE(app().state().dataManager.adPlay);
  EXPECT_TRUE(app().state().dataManager.playUsePropsList.empty());
}

TEST_F(PlayPanelTest, AHandPulsesOverPlayAfterFiveIdleSecondsAndRestsAgainOnTheNextShowing) {
  OpenFor(1);
  const auto handOpacity = [this] {
    return app()
        .ui()
        .GetUI(PlayPanel::kName)
        ->node()
        .Find("Rect/PlayBt/HandBtClickGuide")
        ->opacity();
  };
  // At 60 frames a second 290 frames are about 4.8 seconds, just short of the five; the next 40
  // bring it to 5.5.
  StepRunFrames(290);
  EXPECT_EQ(handOpacity(), 0.0f);
  StepRunFrames(40);
  EXPECT_GT(handOpacity(), 0.5f);

  app().ui().CloseUI(PlayPanel::kName);
  StepRunFrames(60);
  OpenFor(1);
  // Had the idle time carried over from the first showing, the hand would already be visible here.
  StepRunFrames(290);
  EXPECT_EQ(handOpacity(), 0.0f) << "the idle time starts again when the panel is shown";
}

TEST_F(PlayPanelTest, AnAdvertWatchedAfterThePanelClosedStartsNothing) {
  user().DB_PassLevel(12);
  OpenFor(11);
  TapPanel(PlayPanel::kName, "Rect/AdBt");
  // The advert has been asked for but not watched, so its callback is still to come when the panel
  // goes.
  TapPanel(PlayPanel::kName, "Rect/CloseBt");
  StepRunFrames(30);
  ASSERT_FALSE(Shown(PlayPanel::kName));

  app().bridge().VideoAdCallBack();
  EXPECT_EQ(app().transition().canvasObject(), nullptr);
  EXPECT_FALSE(app().state().dataManager.adPlay);
}

TEST_F(PlayPanelTest, TheAdvertButtonShowsAboveLevelTenAndStarsFollowTheBest) {
  user().DB_PassLevel(20);
  user().DB_LevelStar(10, true, 2);
  // This reference is also used after the panel is closed and opened again, which relies on the UI
  // manager showing the same panel object each time.
  PlayPanel& panel = OpenFor(10);
  EXPECT_FALSE(panel.adBt->active());
  EXPECT_TRUE(panel.stars[0]->active());
  EXPECT_TRUE(panel.stars[1]->active());
  EXPECT_FALSE(panel.stars[2]->active());
  app().ui().CloseUI(PlayPanel::kName);

  OpenFor(11);
  EXPECT_TRUE(panel.adBt->active());
  EXPECT_FALSE(panel.stars[0]->active()) << "level 11 has no stars yet";
  app().ui().CloseUI(PlayPanel::kName);

  // Level 20 is the highest passed level and has no stars stored here, so its three stars do not
  // come from a saved result.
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
    // The scene type is set by hand because the close button decides by it; no scene is loaded for
    // this.
    app().transition().currentSceneType = c.scene;
    OpenFor(4);
    TapPanel(PlayPanel::kName, "Rect/CloseBt");
    EXPECT_EQ(app().transition().canvasObject() != nullptr, c.leaves);
    // The type changes to the map at once, while the overlay of the transition is still up.
    EXPECT_EQ(app().transition().currentSceneType, SceneType::vqmap);
    StepRunFrames(120);
    EXPECT_FALSE(Shown(PlayPanel::kName));
  }
}

}  // namespace
}  // namespace sweetfall::testing

namespace sweetfall::testing {
namespace {

// Opens the panel for the profile's newest level and reads each booster's held count and the marks
// on its button. Boosters are numbered from 0, and the number serves both as the enum value and as
// the end of the node's name.
class PlayPropsTest : public MetaTest {
 protected:
  PlayPanel& Open() {
    user().DB_SelectLevel(user().DB_PassLevel());
    return app().ui().OpenUI<PlayPanel>();
  }
  int Held(int type) { return user().DB_PlayPropsSkill(static_cast<PlayPropsSkillType>(type)); }
  bool Mark(int type, std::string_view mark) {
    return app()
        .ui()
        .GetUI(PlayPanel::kName)
        ->node()
        .Find("Rect/Props/Prop_" + std::to_string(type) + "/" + std::string(mark))
        ->active();
  }
  void TapProp(int type) { TapPanel(PlayPanel::kName, "Rect/Props/Prop_" + std::to_string(type)); }
};

TEST_F(PlayPropsTest, TheBoostersUnlockAtLevelElevenWithAGiftOnlyThere) {
  struct Case {
    int passLevel;
    bool locked;
    int gift;
  };
  // The gift belongs to level 11 alone: a profile first opened at 12 has the boosters unlocked but
  // gets none.
  for (const Case c : {Case{10, true, 0}, Case{11, false, 1}, Case{12, false, 0}}) {
    SCOPED_TRACE(c.passLevel);
    // Wipes the profile, so that neither the held boosters nor the record of the gift reach the
    // next case.
    run_.prefs().DeleteAll();
    user().DB_PassLevel(c.passLevel);
    Open();
    for (int type = 0; type < 3; ++type) EXPECT_EQ(Held(type), c.gift);
    // The held counts are right as soon as the panel opens, but the marks are read only after
    // these frames.
    StepRunFrames(70);
    EXPECT_EQ(Mark(0, "Lock"), c.locked);
    EXPECT_EQ(Mark(0, "Add"), !c.locked);
    EXPECT_EQ(Mark(0, "Count"), c.gift > 0);
    EXPECT_EQ(user().DB_PlayPropsSkill_OpenState(), !c.locked);
    app().ui().CloseUI(PlayPanel::kName);
    StepRunFrames(30);
    Open();
    for (int type = 0; type < 3; ++type) EXPECT_EQ(Held(type), c.gift) << "the gift comes once";
    app().ui().CloseUI(PlayPanel::kName);
    StepRunFrames(30);
  }
}

TEST_F(PlayPropsTest, ChosenBoostersAreTakenInItemOrderAndReported) {
  user().DB_PassLevel(15);
  user().DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0, true, 2);
  user().DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2, true, 1);
  SetLives(5);
  std::vector<std::string> clogs;
  app().bridge().SetClogHook([&](std::string_view name, std::string_view value) {
    clogs.push_back(std::string(name) + " " + std::string(value));
  });
  Open();
  // Tapped in the order 2, 0 on purpose: the list below must come out as 0, 2.
  TapProp(2);
  TapProp(0);
  TapProp(1);  // none held: the booster shop opens over the panel and is closed again
  ASSERT_TRUE(Shown(BuySkillPanel::kName));
  app().ui().CloseUI(BuySkillPanel::kName);
  EXPECT_TRUE(Mark(0, "InUse"));
  EXPECT_FALSE(Mark(1, "InUse"));
  // A second tap takes the choice back and a third makes it again; booster 0 must still be listed
  // and spent only once.
  TapProp(0);
  TapProp(0);  // off and on again
  TapPanel(PlayPanel::kName, "Rect/PlayBt");

  EXPECT_EQ(app().state().dataManager.playUsePropsList,
            (std::vector<PlayPropsSkillType>{PlayPropsSkillType::PlayPropsSkill_0,
                                             PlayPropsSkillType::PlayPropsSkill_2}));
  // One of each chosen kind is taken: 2 - 1 leaves 1 and 1 - 1 leaves 0.
  EXPECT_EQ(Held(0), 1);
  EXPECT_EQ(Held(2), 0);
  // One report for each kind used, in item order; the number in the name is the booster's plus 4.
  EXPECT_EQ(clogs, (std::vector<std::string>{"useskill4 -1", "useskill6 -1"}));
}

TEST_F(PlayPropsTest, ABoosterWithNoneLeftGoesToThePurchase) {
  struct RecordingFlow : BoosterFlow {
    void ShowBuyPropsPanel(RewardType reward) override { asked.push_back(reward); }
    std::vector<RewardType> asked;
  } flow;
  user().DB_PassLevel(15);
  // With a flow set, a booster that has run out is asked for there instead of in the booster shop.
  Open().SetBoosterFlow(&flow);
  TapProp(1);
  EXPECT_EQ(flow.asked, std::vector<RewardType>{RewardType::Reward05});
  EXPECT_FALSE(Mark(1, "InUse"));
  // The panel keeps a pointer to the local flow and outlives it, so the pointer is taken back
  // before the test ends.
  app().ui().GetUI<PlayPanel>()->SetBoosterFlow(nullptr);
}

}  // namespace
}  // namespace sweetfall::testing
