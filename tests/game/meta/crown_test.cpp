// The crown streak: the crown panel's bar and markers moving from the crowns last shown to the
// crowns won, the map's crown button, the announcement at level 49, and the level-start gift
// that a loss takes away.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/frame_loop.h"
#include "game/meta/crown_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/play_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Sets up how many crowns were last shown and how many are held, then drives the crown panel, the
// map and the level-start panel against that state. The panel opens on the old count, waits,
// stores the new one and moves its bar to match. Both counts must be stored before the panel
// opens, because its opening look is checked against them.
class CrownTest : public MetaTest {
 protected:
  CrownTest() { ShipLevels(60); }
  CrownPanel& Panel() { return *app().ui().GetUI<CrownPanel>(); }
};

TEST_F(CrownTest, TheBarMovesFromTheCrownsLastShownToTheCrownsWon) {
  struct Case {
    int lastShown;
    int crowns;
    float before;
    int markerBefore;
    float after;
    int markerAfter;
  };
  // Bar and marker follow the crown count capped at three: 3, 5 and 7 crowns all give 1.0 and
  // marker 2. The marker is the capped count less one, so no crowns give -1.
  const Case cases[] = {
      {0, 1, 0.0f, -1, 0.19f, 0}, {1, 2, 0.19f, 0, 0.51f, 1}, {2, 3, 0.51f, 1, 0.86f, 2},
      {3, 7, 0.86f, 2, 1.0f, 2},  {5, 0, 1.0f, 2, 0.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crowns);
    user().DB_QmbLastCrownNumber(c.lastShown);
    user().DB_QmbCrownNumber(c.crowns);
    app().ui().OpenUI<CrownPanel>();
    EXPECT_FLOAT_EQ(Panel().progress(), c.before);
    EXPECT_EQ(Panel().litMarker(), c.markerBefore);
    // 29 frames leave the old count stored and the 30th replaces it, which pins the delay to one
    // exact frame.
    StepRunFrames(29);
    EXPECT_EQ(user().DB_QmbLastCrownNumber(), c.lastShown) << "half a second later";
    StepRunFrames(1);
    EXPECT_EQ(user().DB_QmbLastCrownNumber(), c.crowns);
    EXPECT_EQ(Panel().litMarker(), c.markerAfter);
    StepRunFrames(20);
    EXPECT_FLOAT_EQ(Panel().progress(), c.after);
    app().ui().CloseUI(CrownPanel::kName);
  }
}

TEST_F(CrownTest, TheMapsCrownButtonOpensThePanel) {
  std::optional<MapScene> map(std::in_place, app());
  map->Start();
  Tap(*map, "UI/CrownBt");
  EXPECT_TRUE(Shown(CrownPanel::kName));
}

TEST_F(CrownTest, AWinThatReachesLevelFortyNineAnnouncesTheStreakThenTheLevelStart) {
  user().DB_PassLevel(49);
  app().state().play.gameEndState = GameEndState::Win;
  std::optional<MapScene> map(std::in_place, app());
  map->Start();
  map->frames().StepFrames(2);
  ASSERT_TRUE(Shown(CrownPanel::kName));
  EXPECT_FALSE(Shown(PlayPanel::kName));
  TapPanel(CrownPanel::kName, "Rect/CloseBt");
  map->frames().StepFrames(30);
  EXPECT_FALSE(Shown(CrownPanel::kName));
  EXPECT_TRUE(Shown(PlayPanel::kName));
}

TEST_F(CrownTest, TheLevelStartsWithTheCrownGiftOnlyWhileTheStreakHoldsCrowns) {
  user().DB_PassLevel(55);
  user().DB_SelectLevel(55);
  SetLives(5);
  for (const int crowns : {2, 0}) {  // 0: a loss has ended the streak
    SCOPED_TRACE(crowns);
    user().DB_QmbCrownNumber(crowns);
    // The pass with two crowns leaves this flag true, so without the reset the pass with none
    // would start from a stale gift.
    app().state().play.playCrown = false;
    app().ui().OpenUI<PlayPanel>();
    TapPanel(PlayPanel::kName, "Rect/PlayBt");
    EXPECT_EQ(app().state().play.playCrown, crowns > 0);
    // The tap started a level, so its transition has to finish before the next pass opens the
    // panel and taps again.
    StepRunFrames(200);  // the transition ends
  }
}

}  // namespace
}  // namespace sweetfall::testing
