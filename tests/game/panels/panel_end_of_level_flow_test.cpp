// The end-of-level flow's own routing: analytics to the bridge, the colour-bomb advert rewarded
// only to the level that asked for it, and the way to the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"
#include "tests/game/panels/panel_play.h"

namespace sweetfall::testing {
namespace {

// Checks what the end-of-level flow passes on: an advert's reward, analytics events and the move
// to the map. The advert case asks for a reward, ends the advert by hand through the bridge and
// compares the colour bombs before and after, so those already on the board do not matter. The
// events case records what the bridge receives while an offer is declined, then sends the flow to
// the map directly.
int ColourBombs(PanelPlay& run) {
  const ObjGeneration& pieces = run.play().scene().objGeneration();
  int count = 0;
  for (int row = 0; row < pieces.objArray().rows(); ++row) {
    for (int col = 0; col < pieces.objArray().columns(); ++col) {
      const Obj* piece = pieces.GetObj(row, col);
      if (piece != nullptr && piece->data.skillType == SkillType::C_SKILL) ++count;
    }
  }
  return count;
}

TEST(PanelEndOfLevelFlowTest, TheColourBombAdvertRewardsOnlyTheLevelThatAskedForIt) {
  for (const bool sameLevel : {true, false}) {
    SCOPED_TRACE(sameLevel ? "the level still runs" : "a new attempt has begun");
    PanelPlay run;
    run.StartAttempt();
    ASSERT_TRUE(run.play().Open());
    run.flow().ShowRewardVideo("AdFreeC_Skill");
    if (!sameLevel) {
      run.StartAttempt();
      ASSERT_TRUE(run.play().Open());
    }
    // Counted after any new attempt has begun, so both counts are of the same board.
    const int bombs = ColourBombs(run);
    run.app().bridge().VideoAdCallBack();
    EXPECT_EQ(ColourBombs(run), bombs + (sameLevel ? 1 : 0));
  }
}

TEST(PanelEndOfLevelFlowTest, AnalyticsEventsReachTheBridgeAndLeavingLoadsTheMap) {
  PanelPlay run;
  std::vector<std::string> events;
  run.app().bridge().SetClogHook([&](std::string_view name, std::string_view value) {
    events.push_back(std::string(name) + "," + std::string(value));
  });
  run.StartAttempt();
  run.RunOutOfMoves();
  run.Tap("LoseBuyStepPanel", "Rect/CloseBt");
  EXPECT_EQ(events, (std::vector<std::string>{"败2,1", "loseclose_1,1"}));

  run.flow().LoadMapScene();
  EXPECT_NE(run.app().transition().canvasObject(), nullptr);
  EXPECT_EQ(run.app().transition().currentSceneType, SceneType::vqmap);
  // The hook refers to the local list of events, so it is removed before that list goes away.
  run.app().bridge().SetClogHook({});
}

}  // namespace
}  // namespace sweetfall::testing
