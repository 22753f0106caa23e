// The win panel: the win coins and the stars paid once, the star box filling up, and where the
// player goes next (the next level at once, the level-start panel, or a booster announcement).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/play_run_state.h"
#include "game/play/panels/unlock_panel.h"
#include "game/play/panels/win_panel.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "tests/game/panels/panel_play.h"

namespace sweetfall::testing {
namespace {

constexpr const char* kWin = "qmbWinPanel";
// From the continue button to the last coin gone: 0.5 + 0.2 x 4 + 0.4 + 0.5 + 0.2 seconds.
constexpr double kFiveCoinsSeconds = 2.4;

// The scene type counts only while the transition has its canvas object; the type alone would not
// show that a change of scene is under way.
bool TransitionTo(PanelPlay& run, SceneType scene) {
  return run.app().transition().canvasObject() != nullptr &&
         run.app().transition().currentSceneType == scene;
}

// One win with a given number of stars on top of those already in the box. boxAfter is boxBefore +
// stars: 15 + 2 = 17 is not enough to open the box, 18 + 3 = 21 is.
struct StarBoxCase {
  const char* name;
  int stars;
  int boxBefore;
  int boxAfter;
  bool closesItself;  // otherwise the hand and the close button wait for the player
};

TEST(WinPanelTest, PaysTheCoinsAndFillsTheStarBoxThenClosesOrPointsAtTheBox) {
  const std::vector<StarBoxCase> cases = {
      {"box stays closed", 2, 15, 17, true},
      {"box can be opened", 3, 18, 21, false},
  };
  for (const StarBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelPlay run;
    run.StartAttempt();
    // Set before the win, so that the panel finds these stars in the box when it opens.
    run.user().DB_QmbStarBoxCount(c.boxBefore);
    run.Win(c.stars);
    // Read with the panel already open, so the 50 coins checked below are the ones paid by the
    // panel.
    const int coins = run.user().DB_Coin();
    const int lives = run.user().GetUserLoveCount();
    EXPECT_EQ(run.Text(kWin, "Rect/Bt/Text"), "+50");
    EXPECT_EQ(run.Text(kWin, "Rect/TopCoin/CoinText"), std::to_string(coins));
    EXPECT_FALSE(run.Visible(kWin, "Rect/StarBox"));

    run.Tap(kWin, "Rect/Bt");
    EXPECT_EQ(run.user().DB_Coin(), coins + 50);
    EXPECT_FALSE(run.Visible(kWin, "Rect/Bt"));
    // Fields not named here are at their defaults, so the comparison also shows that the win's
    // coins and stars have left the record and cannot be paid again from it.
    EXPECT_EQ(run.app().state().play.gameEndData, (GameEndData{.jingzhuCoin = 200}));
    // A second tap, or the advert coming back, pays nothing more.
    run.Tap(kWin, "Rect/Bt");
    auto* panel = run.app().ui().GetUI<qmbWinPanel>();
    panel->Reward();
    EXPECT_EQ(run.user().DB_Coin(), coins + 50);

    // Stops one frame before the last coin is gone. The stars are in the box by then, but the
    // panel must not have moved on yet; the single step after this is the one that decides.
    run.StepSeconds(kFiveCoinsSeconds - 1.0 / 60);
    EXPECT_EQ(run.user().DB_QmbStarBoxCount(), c.boxAfter);
    EXPECT_FALSE(TransitionTo(run, SceneType::norvikgamein));
    run.Step();
    // The same frame either starts the next level or brings up the hand and the close button, so
    // the three checks turn on one flag.
    EXPECT_EQ(TransitionTo(run, SceneType::norvikgamein), c.closesItself);
    EXPECT_EQ(run.Visible(kWin, "Rect/Hand"), !c.closesItself);
    EXPECT_EQ(run.Visible(kWin, "Rect/CloseBt"), !c.closesItself);
    if (!c.closesItself) {
      run.Tap(kWin, "Rect/CloseBt");
      EXPECT_TRUE(TransitionTo(run, SceneType::norvikgamein));
    }
    // Level 2 follows level 1 without a life spent.
    EXPECT_EQ(run.app().state().level(), 2);
    EXPECT_EQ(run.user().GetUserLoveCount(), lives);
    EXPECT_TRUE(run.Shown(kWin));
    run.StepSeconds(0.5);  // the last count-up
    EXPECT_EQ(run.Text(kWin, "Rect/TopCoin/CoinText"), std::to_string(coins + 50));
  }
}

// The first star mark is there as soon as the panel is shown, the second has followed after 0.5 s
// and the third after 1.0 s. The flights start only with the tap on the continue button.
TEST(WinPanelTest, StarMarksAndFlightsPlayTheirSounds) {
  PanelPlay run;
  run.StartAttempt();
  run.Win(3);
  std::vector<std::string> sounds;
  // Captures `sounds` by reference, so the one lambda counts in whichever batch was taken last.
  // Each TakeSounds must be assigned before the next group of checks.
  const auto heard = [&](const std::string& clip) {
    return std::count(sounds.begin(), sounds.end(), clip);
  };
  sounds = run.play().app().TakeSounds();
  EXPECT_EQ(heard("cheer"), 1);
  EXPECT_EQ(heard("ui_win_star_1"), 1);
  EXPECT_EQ(heard("ui_win_star_2"), 0);
  EXPECT_TRUE(run.Visible(kWin, "Rect/Star_0/Full"));
  EXPECT_FALSE(run.Visible(kWin, "Rect/Star_1/Full"));
  run.StepSeconds(0.5);
  EXPECT_TRUE(run.Visible(kWin, "Rect/Star_1/Full"));
  EXPECT_FALSE(run.Visible(kWin, "Rect/Star_2/Full"));
  run.StepSeconds(0.5);
  EXPECT_TRUE(run.Visible(kWin, "Rect/Star_2/Full"));
  sounds = run.play().app().TakeSounds();
  EXPECT_EQ(heard("ui_win_star_2"), 1);
  EXPECT_EQ(heard("ui_win_star_3"), 1);

  run.Tap(kWin, "Rect/Bt");
  run.StepSeconds(kFiveCoinsSeconds);
  sounds = run.play().app().TakeSounds();
  for (const char* clip :
       {"ui_star_1", "ui_star_2", "ui_star_3", "ui_star_fly0", "ui_star_fly1", "ui_star_fly2"}) {
    EXPECT_EQ(heard(clip), 1) << clip;
  }
  EXPECT_EQ(heard("ui_card_end"), 3);
  // Five coins fly with fly0, fly1, fly2, fly3 and fly3: the clip number stops rising at 3.
  EXPECT_EQ(heard("ui_star_fly3"), 2);  // the fourth and fifth coin
  EXPECT_EQ(heard("ui_coin_reward"), 5);
}

// A win at a given place in the game and what closing the panel should lead to: `chains` means the
// next level starts at once, while `opened` lists the stub panels expected instead.
struct RoutingCase {
  const char* name;
  int level;      // the level won
  int passLevel;  // DB_PassLevel before the win
  int crowns;     // crowns of the streak before the win
  // What closing the panel does.
  bool chains;
  std::vector<std::string> opened;
  bool playCrown;
};

TEST(WinPanelTest, ClosingLeadsToTheNextLevelOrToTheLevelStartPanel) {
  // A next level of 6 starts at once, while 11 and 13 open the level-start panel with that number.
  // The last case has a far higher passLevel and still chains, so an old early level leads on like
  // a new one.
  const std::vector<RoutingCase> cases = {
      {"level 5 goes straight on to level 6", 5, 5, 0, true, {}, false},
      {"level 10 goes on to the level-start panel", 10, 10, 0, false, {"PlayPanel(11)"}, false},
      {"level 12 opens the level-start panel for 13", 12, 12, 0, false, {"PlayPanel(13)"}, false},
      {"a replayed early level in the crown streak", 5, 60, 2, true, {}, true},
  };
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelPlay run;
    run.AtLevel(c.level, c.passLevel);
    // Winning level 12 leads to 13, where the brush unlocks; with the boosters already announced
    // no UnlockPanel can get in front of the expected route.
    run.BoostersAnnounced();
    run.user().DB_QmbCrownNumber(c.crowns);
    run.StartAttempt();
    run.Win(1);
    const int lives = run.user().GetUserLoveCount();
    run.Tap(kWin, "Rect/Bt");
    run.StepSeconds(kFiveCoinsSeconds);
    EXPECT_EQ(TransitionTo(run, SceneType::norvikgamein), c.chains);
    // The current level is checked only when the game chains, since otherwise the player still has
    // to start it from PlayPanel.
    if (c.chains) {
      EXPECT_EQ(run.app().state().level(), c.level + 1);
    }
    EXPECT_EQ(run.opened(), c.opened);
    EXPECT_EQ(run.app().state().play.playCrown, c.playCrown);
    // No life may be spent on either route.
    EXPECT_EQ(run.user().GetUserLoveCount(), lives);
  }
}

TEST(WinPanelTest, TheWinThatReachesLevel8AnnouncesTheHammerThenTheLevelStartPanel) {
  PanelPlay run;
  // The boosters are deliberately left unannounced here: 7 + 1 = 8 is the level at which the
  // hammer unlocks.
  run.AtLevel(7, 7);
  run.StartAttempt();
  run.Win(2);
  const int hammers = run.user().DB_PropsSkill(PropsSkillType::PropsSkill_0);
  run.Tap(kWin, "Rect/Bt");
  // Drops the sounds of the win and the tap, so the announcement's own clip is counted alone.
  run.play().app().TakeSounds();
  run.StepSeconds(kFiveCoinsSeconds);

  ASSERT_TRUE(run.Shown("UnlockPanel"));
  const std::vector<std::string> sounds = run.play().app().TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ui_sign7"), 1);
  EXPECT_EQ(run.Text("UnlockPanel", "Rect/Title/Text"), "Hammer");
  EXPECT_EQ(run.Text("UnlockPanel", "Rect/Description"), "Remove any candy or obstacle!");
  // The gift is in the profile as soon as the announcement is shown, before the player confirms
  // it.
  EXPECT_EQ(run.user().DB_PropsSkill(PropsSkillType::PropsSkill_0), hammers + 5);
  EXPECT_TRUE(run.user().DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0));
  EXPECT_TRUE(run.user().DB_PropsSkill_OpenState_UI(PropsSkillType::PropsSkill_0));
  EXPECT_FALSE(TransitionTo(run, SceneType::norvikgamein));
  EXPECT_TRUE(run.Shown(kWin));  // beneath the announcement

  run.Tap("UnlockPanel", "Rect/OkBt");
  // The announcement takes a moment to close, and the level-start panel follows it.
  run.StepSeconds(0.25);
  EXPECT_FALSE(run.Shown("UnlockPanel"));
  // Level 8 is one of the first ten, yet the level-start panel opens.
  EXPECT_EQ(run.opened(), (std::vector<std::string>{"PlayPanel(8)"}));
  EXPECT_FALSE(TransitionTo(run, SceneType::norvikgamein));
  // Confirming must not hand out the gift a second time.
  EXPECT_EQ(run.user().DB_PropsSkill(PropsSkillType::PropsSkill_0), hammers + 5);
}

TEST(WinPanelTest, EachBoosterIsAnnouncedWithItsOwnTexts) {
  struct Announcement {
    PropsSkillType booster;
    const char* title;
    const char* description;
  };
  const std::vector<Announcement> cases = {
      {PropsSkillType::PropsSkill_0, "Hammer", "Remove any candy or obstacle!"},
      {PropsSkillType::PropsSkill_1, "Brush", "Remove everything in a cross!"},
      {PropsSkillType::PropsSkill_2, "Glove", "Switch the positions of any two candies!"},
  };
  // One run serves the three boosters because each announcement is closed before the next opens.
  // The panel is opened directly with the booster's number as its argument, without a win behind
  // it.
  PanelPlay run;
  for (const Announcement& c : cases) {
    SCOPED_TRACE(c.title);
    const int before = run.user().DB_PropsSkill(c.booster);
    run.app().ui().OpenUI<UnlockPanel>({static_cast<int>(c.booster)});
    EXPECT_EQ(run.Text("UnlockPanel", "Rect/Title/Text"), c.title);
    EXPECT_EQ(run.Text("UnlockPanel", "Rect/Description"), c.description);
    // Compared with the count read just before opening, so the gift of each booster is measured by
    // itself.
    EXPECT_EQ(run.user().DB_PropsSkill(c.booster), before + UnlockPanel::kGift);
    // On the map nothing follows the announcement.
    run.Tap("UnlockPanel", "Rect/OkBt");
    run.StepSeconds(0.25);
    EXPECT_FALSE(run.Shown("UnlockPanel"));
  }
  EXPECT_TRUE(run.opened().empty());
}

TEST(WinPanelTest, AWinAddsAKeyOnlyDuringTheKeyEvent) {
  for (const bool keyEvent : {true, false}) {
    SCOPED_TRACE(keyEvent ? "during the key event" : "outside it");
    PanelPlay run;
    run.AtLevel(30, 30);
    run.BoostersAnnounced();
    const std::int64_t now = run.user().clock().GetCurrentSecond();
    // The stored time is the end of the event: one hour ahead means it is running, one second ago
    // means it has just ended.
    run.user().DB_QmbKeyBoxLastTime(keyEvent ? now + 3600 : now - 1);
    run.user().DB_QmbKeyBoxCount(4);
    run.StartAttempt();
    run.Win(1);
    // The win notes a key in both cases. Whether it goes into the box, 4 + 1 = 5, or is dropped is
    // decided when the panel pays, and the record is cleared either way.
    EXPECT_EQ(run.app().state().play.gameEndData.key, 1);
    run.Tap(kWin, "Rect/Bt");
    EXPECT_EQ(run.user().DB_QmbKeyBoxCount(), keyEvent ? 5 : 4);
    EXPECT_EQ(run.app().state().play.gameEndData.key, 0);
  }
}

TEST(WinPanelTest, TheAdvertButtonIsOfferedPastLevel10AndPaysWhenWatched) {
  // The two sides of the limit: with 10 reached the advert button stays hidden, with 11 it is
  // offered.
  for (const int passLevel : {10, 11}) {
    SCOPED_TRACE(passLevel);
    PanelPlay run;
    run.AtLevel(3, passLevel);  // an old level: the win leaves DB_PassLevel as it is
    run.BoostersAnnounced();
    run.StartAttempt();
    run.Win(1);
    EXPECT_EQ(run.Visible(kWin, "Rect/AdBt"), passLevel > 10);
  }
  PanelPlay run;
  run.AtLevel(3, 11);
  run.BoostersAnnounced();
  run.StartAttempt();
  run.Win(1);
  const int coins = run.user().DB_Coin();
  run.Tap(kWin, "Rect/AdBt");
  EXPECT_EQ(run.user().DB_Coin(), coins);  // not before the advert has been watched
  // Stands in for the platform reporting a watched advert; the tap before it has only asked for
  // one.
  run.app().bridge().VideoAdCallBack();
  EXPECT_EQ(run.user().DB_Coin(), coins + 50);
  // The label can be read although its button is hidden by now, since Text does not ask whether
  // the node is active.
  EXPECT_EQ(run.Text(kWin, "Rect/AdBt/Text"), "+50");
  EXPECT_FALSE(run.Visible(kWin, "Rect/AdBt"));
  // The star box appearing shows that payment by advert leads into the same star and coin show as
  // the continue button.
  EXPECT_TRUE(run.Visible(kWin, "Rect/StarBox"));
}

TEST(WinPanelTest, TheStarBoxOpensItsPanelOrClosesUntilThereIsOne) {
  for (const bool starBoxPanel : {true, false}) {
    SCOPED_TRACE(starBoxPanel ? "with a star box panel" : "without one");
    PanelPlay run;
    if (starBoxPanel) run.RegisterStub("StarBoxPanel");
    run.StartAttempt();
    // 19 + 1 = 20 stars are enough to open the box, so the panel stops at the hand and waits for
    // the player.
    run.user().DB_QmbStarBoxCount(19);
    run.Win(1);
    run.Tap(kWin, "Rect/StarBox");  // nothing before the hand points at it
    EXPECT_TRUE(run.opened().empty());
    run.Tap(kWin, "Rect/Bt");
    run.StepSeconds(kFiveCoinsSeconds);
    ASSERT_TRUE(run.Visible(kWin, "Rect/Hand"));

    run.Tap(kWin, "Rect/StarBox");
    if (starBoxPanel) {
      // A null panel means it has been removed, which is more than hidden: Shown would be false in
      // both cases.
      EXPECT_EQ(run.Panel(kWin), nullptr);
      EXPECT_EQ(run.opened(), (std::vector<std::string>{"StarBoxPanel()"}));
      EXPECT_FALSE(TransitionTo(run, SceneType::norvikgamein));
      // Steps on for a second so that a timer left over from the removed panel would get the
      // chance to fire.
      run.StepSeconds(1.0);  // its timed steps are gone with it
    } else {
      EXPECT_TRUE(run.Shown(kWin));
      EXPECT_TRUE(TransitionTo(run, SceneType::norvikgamein));
    }
  }
}

// One win with or without the `inmap` setting, and whether the continue button should lead to the
// map.
struct InMapCase {
  const char* name;
  bool inmap;
  int level;  // the level won, with every booster announced
  bool toMap;
};

TEST(WinPanelTest, TheStoresInMapSettingSendsLaterWinsToTheMapWithTheirPayLeftToIt) {
  // With the setting on, the next level decides: 1 + 1 = 2 still starts at once, while 2 + 1 = 3
  // already goes by way of the map.
  const std::vector<InMapCase> cases = {
      {"without the setting level 5 goes on to level 6", false, 5, false},
      {"with it level 5 goes back to the map", true, 5, true},
      {"with it level 2 goes back to the map: the next one is level 3", true, 2, true},
      {"with it level 1 still goes on to level 2", true, 1, false},
  };
  for (const InMapCase& c : cases) {
    SCOPED_TRACE(c.name);
    PanelPlay run;
    run.app().pay().settings().inmap = c.inmap;
    run.AtLevel(c.level, c.level);
    run.BoostersAnnounced();
    run.StartAttempt();
    run.Win(2);
    const int coins = run.user().DB_Coin();
    run.Tap(kWin, "Rect/Bt");
    // The way to the map starts with the tap itself, so no frames are stepped for it; the other
    // way has to wait for the coins to finish flying.
    if (!c.toMap) run.StepSeconds(kFiveCoinsSeconds);
    EXPECT_EQ(TransitionTo(run, SceneType::vqmap), c.toMap);
    EXPECT_EQ(TransitionTo(run, SceneType::norvikgamein), !c.toMap);
    const GameEndData& record = run.app().state().play.gameEndData;
    if (c.toMap) {
      // Nothing is paid here: the map pays the coins and flies the stars.
      EXPECT_EQ(run.user().DB_Coin(), coins);
      // The box starts empty in this profile, so 0 means that the two stars are still waiting in
      // the record, and 2 in the other branch means they have been flown in.
      EXPECT_EQ(run.user().DB_QmbStarBoxCount(), 0);
      EXPECT_EQ(record.coin, 50);
      EXPECT_EQ(record.star, 2);
    } else {
      EXPECT_EQ(run.user().DB_Coin(), coins + 50);
      EXPECT_EQ(run.user().DB_QmbStarBoxCount(), 2);
      EXPECT_EQ(record.coin, 0);
      EXPECT_EQ(run.app().state().level(), c.level + 1);
    }
  }
}

TEST(WinPanelTest, WithTheInMapSettingTheBoosterAnnouncementLeadsToTheMap) {
  PanelPlay run;
  run.app().pay().settings().inmap = true;
  run.AtLevel(7, 7);
  run.StartAttempt();
  run.Win(1);
  run.Tap(kWin, "Rect/Bt");
  // A quarter of a second is enough for the announcement here, far less than the 2.4 s of the coin
  // flight, because with this setting nothing is paid on the panel first.
  run.StepSeconds(0.25);
  ASSERT_TRUE(run.Shown("UnlockPanel"));
  run.Tap("UnlockPanel", "Rect/OkBt");
  run.StepSeconds(0.25);
  EXPECT_TRUE(TransitionTo(run, SceneType::vqmap));
  EXPECT_TRUE(run.opened().empty()) << "no level-start panel";
}

TEST(WinPanelTest, ThePanelGoesWithItsGameScene) {
  PanelPlay run;
  run.StartAttempt();
  run.Win(2);
  run.Tap(kWin, "Rect/Bt");
  // 1.0 s is well short of the 2.4 s the coins need, so the new scene arrives while the panel
  // still has timed steps waiting.
  run.StepSeconds(1.0);  // coins still flying
  run.StartAttempt();
  // The frame after the change shows that the leftover panel is gone and that stepping on without
  // it works.
  run.Step();
  EXPECT_EQ(run.Panel(kWin), nullptr);
}

}  // namespace
}  // namespace sweetfall::testing
