// The daily sign-in: one claim a calendar day walking through seven slots, plain or for an
// advert, the red dot, the icons flying into the play button, the rating prompt, and what
// happens across midnight, after skipped days, after a full cycle and with the clock set back.

#include "game/meta/sign_day_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/hao_ping_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Plays the daily sign-in against a clock that is set by hand. Profile and clock outlive the map
// scene, so a test reaches another day by moving the clock and starting a new map, which works out
// the red dot afresh. A claim goes from the map's sign button to the panel's plain or advert
// button, and map frames must then be stepped for the icons to land and the panel to close. The
// slots' marks and amounts are checked against what the profile has stored.
class SignDayTest : public MetaTest {
 protected:
  SignDayTest() {
    ShipLevels(12);
    // Ten minutes before midnight: 15 minutes forward reaches 00:05 on the 11th, while an hour
    // back gives 22:50, still on the 10th.
    run_.clock().SetLocal({.year = 2026, .month = 5, .day = 10, .hour = 23, .minute = 50});
    StartMap();
  }
  void StartMap() {
    map_.reset();
    map_.emplace(app());
    map_->Start();
  }
  void Frames(int count) { map_->frames().StepFrames(count); }
  // A full 24 hours keeps the time at 23:50 and changes only the date.
  void NextDay() { run_.clock().AdvanceSeconds(24 * 3600); }
  bool RedDot() { return map_->root().Find("UI/SignBt/RedPoint")->active(); }
  bool Active(std::string_view path) {
    return app().ui().GetUI(SignDayPanel::kName)->node().Find(path)->active();
  }
  // Days and rewards count from zero, so Count(6, 0) is the first reward of the seventh day.
  std::string Count(int day, int reward = 0) {
    return PanelText(SignDayPanel::kName, "Rect/Days/Day_" + std::to_string(day) +
                                              "/Rewards/Reward_" + std::to_string(reward) +
                                              "/Count");
  }
  bool Claimed(int day) { return Active("Rect/Days/Day_" + std::to_string(day) + "/OKobj"); }
  // Opens the panel from the map, claims plainly and lets the panel close.
  void ClaimToday() {
    Tap(*map_, "UI/SignBt");
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(Shown(SignDayPanel::kName));
    TapPanel(SignDayPanel::kName, "Rect/SignButton");
    Frames(60);
  }

  std::optional<MapScene> map_;
};

TEST_F(SignDayTest, TheFirstClaimGrantsDayOneAndTheDotWaitsForTheNextDay) {
  EXPECT_TRUE(RedDot());
  // The grant is measured from here, so the test does not depend on the starting coins.
  const int coins = user().DB_Coin();
  Tap(*map_, "UI/SignBt");
  EXPECT_EQ(Count(0), "x100");
  EXPECT_FALSE(Claimed(0));
  EXPECT_TRUE(Active("Rect/SignButtonPanelAds")) << "an advert can be shown";
  EXPECT_FLOAT_EQ(
      app().ui().GetUI(SignDayPanel::kName)->node().Find("Rect/SignButton")->position().x,
      SignDayPanel::kPlainBesideAdvertX);
  TapPanel(SignDayPanel::kName, "Rect/SignButton");
  // Coins, claim count, mark and dot all change on the tap, before the icons have landed.
  EXPECT_EQ(user().DB_Coin(), coins + 100);
  EXPECT_EQ(user().DB_QmbSignNumber(), 1);
  EXPECT_TRUE(Claimed(0));
  EXPECT_FALSE(RedDot());
  EXPECT_NE(map_->root().Find("UI/FlyProp"), nullptr) << "the icons fly to the play button";
  Frames(60);
  EXPECT_EQ(map_->root().Find("UI/FlyProp"), nullptr);
  EXPECT_FALSE(Shown(SignDayPanel::kName));

  // Reopened the same day: no claim button at all, even with an advert ready.
  Tap(*map_, "UI/SignBt");
  EXPECT_FALSE(Active("Rect/SignButton"));
  EXPECT_FALSE(Active("Rect/SignButtonPanelAds"));
  EXPECT_TRUE(Claimed(0));
  app().ui().CloseUI(SignDayPanel::kName);
  StepRunFrames(30);

  // Only 15 minutes pass, yet the dot returns: a new calendar day counts, not 24 hours since the
  // last claim.
  run_.clock().AdvanceSeconds(15 * 60);  // past midnight
  StartMap();
  EXPECT_TRUE(RedDot());
}

TEST_F(SignDayTest, TheSecondDaysClaimBringsTheRatingPromptAndSkippedDaysKeepTheOrder) {
  ClaimToday();
  // The claim on the 10th is followed by one on the 13th. The count goes from 1 to 2, neither back
  // to 1 nor on to 4.
  NextDay();
  NextDay();
  NextDay();
  StartMap();
  ClaimToday();
  EXPECT_EQ(user().DB_QmbSignNumber(), 2) << "skipped days do not break the cycle";
  // With the 60 frames inside ClaimToday this makes 110, past the 102 that the prompt's 1.7
  // seconds take.
  Frames(50);
  EXPECT_TRUE(Shown(HaoPing1Pane::kName));
}

TEST_F(SignDayTest, AnAdvertClaimStoresAndShowsTheAdvertAmounts) {
  Tap(*map_, "UI/SignBt");
  const int coins = user().DB_Coin();
  TapPanel(SignDayPanel::kName, "Rect/SignButtonPanelAds");
  EXPECT_EQ(app().bridge().lastid(), "SignDayVideo");
  // The reward comes with the advert's end, not with the tap: 200 coins instead of the plain 100.
  app().bridge().VideoAdCallBack();
  EXPECT_EQ(user().DB_Coin(), coins + 200);
  EXPECT_EQ(user().DB_QmbSignLastGetCount(0), 200);
  // A second callback finds the day already claimed and must pay nothing.
  app().bridge().VideoAdCallBack();
  EXPECT_EQ(user().DB_Coin(), coins + 200) << "one claim a day";
  Frames(60);
  NextDay();
  StartMap();
  Tap(*map_, "UI/SignBt");
  EXPECT_TRUE(Claimed(0));
  // A claimed slot shows the amount stored at its claim, so the next day it still reads 200 and
  // not the plain 100.
  EXPECT_EQ(Count(0), "x200");
}

TEST_F(SignDayTest, AfterSevenClaimsTheNextDayOpensAllSlotsAgainAndTakesTheFirst) {
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    StartMap();
    ClaimToday();
    // The second day's claim can bring up the rating prompt; it is closed so that it does not stay
    // over the following days.
    if (Shown(HaoPing1Pane::kName)) app().ui().CloseUI(HaoPing1Pane::kName);
    NextDay();
  }
  // The count rests at 7 after the last slot. It starts over only on the next day, when a new
  // cycle opens.
  EXPECT_EQ(user().DB_QmbSignNumber(), 7);
  EXPECT_EQ(user().DB_QmbSignLastGetCount_7(6, 0), 500) << "the seventh day holds three rewards";
  StartMap();
  Tap(*map_, "UI/SignBt");
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(Claimed(day)) << day;
  EXPECT_EQ(Count(6, 0), "x500");
  // Opening the panel on the eighth day is enough to clear the stored amounts; the claim comes
  // afterwards and makes the count 1, not 8.
  EXPECT_EQ(user().DB_QmbSignLastGetCount_7(6, 0), 0) << "the new cycle clears the amounts";
  TapPanel(SignDayPanel::kName, "Rect/SignButton");
  EXPECT_EQ(user().DB_QmbSignNumber(), 1);
  EXPECT_EQ(user().DB_QmbSignLastGetCount(0), 100);
}

TEST_F(SignDayTest, AClockSetBackToADayAlreadyClaimedGivesNoSecondClaim) {
  ClaimToday();
  run_.clock().AdvanceSeconds(-3600);  // back within the same day
  StartMap();
  EXPECT_FALSE(RedDot());
  Tap(*map_, "UI/SignBt");
  EXPECT_FALSE(Active("Rect/SignButton"));
  EXPECT_EQ(user().DB_QmbSignNumber(), 1);
}

}  // namespace
}  // namespace sweetfall::testing
