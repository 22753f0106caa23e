// Leaving a level from the lose panel or the quit-level panel: to the map, or back to the
// level-start panel; either way the crown streak ends, and a second tap does nothing more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "tests/game/panels/panel_play.h"

namespace sweetfall::testing {
namespace {

struct ExitCase {
  const char* panel;
  const char* button;
  bool toMap;  // otherwise the level-start panel opens for the same level
};

TEST(LevelExitPanelsTest, ExitGoesToTheMapAndRetryToTheLevelStartPanel) {
  const std::vector<ExitCase> cases = {
      {"LosePanel", "Rect/ExitBt", true},
      {"LosePanel", "Rect/ReStartBt", false},
      {"ExitPanel", "Rect/ExitBt", true},
      {"ExitPanel", "Rect/ReStartBt", false},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.button);
    PanelPlay run;
    run.AtLevel(4, 4);
    run.StartAttempt();
    if (std::string(c.panel) == "LosePanel") {
      run.RunOutOfMoves();
      run.Tap("LoseBuyStepPanel", "Rect/CloseBt");
      ASSERT_TRUE(run.StepUntil([&] { return run.Shown("LosePanel"); }));
    } else {
      ASSERT_TRUE(run.play().Open());
      run.play().ui().ClickBack();  // the pause menu's back button
      ASSERT_TRUE(run.Shown("ExitPanel"));
    }
    run.user().DB_QmbCrownNumber(3);
    run.user().DB_QmbLastCrownNumber(3);
    const int losses = run.play().run().isLoseCount;

    run.Tap(c.panel, c.button);
    run.Tap(c.panel, c.button);
    run.StepSeconds(0.25);
    EXPECT_FALSE(run.Shown(c.panel));
    EXPECT_EQ(run.play().run().isLoseCount, losses + 1);
    EXPECT_EQ(run.user().DB_QmbCrownNumber(), 0);
    EXPECT_EQ(run.user().DB_QmbLastCrownNumber(), 0);
    const Transition& transition = run.app().transition();
    EXPECT_EQ(transition.canvasObject() != nullptr, c.toMap);
    if (c.toMap) {
      EXPECT_EQ(transition.currentSceneType, SceneType::vqmap);
      EXPECT_TRUE(run.opened().empty());
    } else {
      EXPECT_EQ(run.opened(), (std::vector<std::string>{"PlayPanel(4)"}));
    }
  }
}

}  // namespace
}  // namespace sweetfall::testing
