// The scene flow: a transition's overlay and timing, the scene it loads and when, the advert
// after a won level, and the start screen's choice.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/shell/app.h"
#include "game/shell/home.h"
#include "game/shell/transition.h"
#include "tests/support/test_app.h"

namespace sweetfall {
namespace {

// Notes each requested scene in order instead of loading it, so a test can tell both which scene
// was asked for and how often.
class RecordingLoader final : public SceneLoader {
 public:
  void LoadScene(SceneType scene) override { loaded.push_back(scene); }
  std::vector<SceneType> loaded;
};

class SceneFlowTest : public ::testing::Test {
 protected:
  // Done in the constructor body, when run_ and loader_ both exist; the transition is given a
  // pointer to the member, not a copy.
  SceneFlowTest() { app().transition().SetSceneLoader(&loader_); }

  App& app() { return run_.app(); }
  Transition& transition() { return app().transition(); }
  void StepSeconds(double seconds) {
    // Rounded rather than cut off: at 60 steps a second, 0.8 - 1/60 s should be 47 frames, but
    // floating point may give slightly less than 47, and truncating would lose a frame.
    const long frames = std::lround(seconds * sf::kStepsPerSecond);
    for (long frame = 0; frame < frames; ++frame) app().StepRunFrame();
  }

  testing::TestApp run_;
  RecordingLoader loader_;
};

TEST_F(SceneFlowTest, OverlayCountsToHalfLoadsTheSceneThenCountsToTheEndAndGoes) {
  transition().LoadLevel(SceneType::norvikgamein);
  EXPECT_EQ(transition().currentSceneType, SceneType::norvikgamein);  // before the load
  ASSERT_NE(transition().canvasObject(), nullptr);
  EXPECT_EQ(transition().canvasObject()->percentText(), "0%");

  // 0.3 s of waiting, then the first half; the scene loads at the end of the frame that ends it.
  StepSeconds(0.3 + 0.5 - 1.0 / 60);
  // One frame short of 0.8 s nothing has been asked for yet; the single frame after this must
  // bring the load, which pins it to that exact frame.
  EXPECT_TRUE(loader_.loaded.empty());
  StepSeconds(1.0 / 60);
  EXPECT_EQ(transition().canvasObject()->percentText(), "50%");
  EXPECT_NEAR(transition().canvasObject()->opacity(), 1.0f, 1e-4);
  EXPECT_EQ(loader_.loaded, std::vector<SceneType>{SceneType::norvikgamein});

  StepSeconds(0.5);
  EXPECT_EQ(transition().canvasObject()->percentText(), "100%");
  StepSeconds(0.25);
  EXPECT_EQ(transition().canvasObject(), nullptr);
  // Still one entry after the overlay has gone, so the second half of the count did not ask for
  // the scene again.
  EXPECT_EQ(loader_.loaded.size(), 1u);
}

TEST_F(SceneFlowTest, BackKeyDoesNothingWhileTheOverlayIsUp) {
  int toggles = 0;
  app().ui().SetPauseMenuToggle([&toggles] { ++toggles; });
  transition().LoadLevel(SceneType::norvikgamein);
  app().ui().OnBackKey();
  EXPECT_EQ(toggles, 0);
  // Long enough for the whole transition, which is over about 1.55 s after it starts, so the same
  // key now reaches the pause menu toggle.
  StepSeconds(2.0);
  app().ui().OnBackKey();
  EXPECT_EQ(toggles, 1);
}

TEST_F(SceneFlowTest, ANewerTransitionReplacesTheRunningOne) {
  transition().LoadLevel(SceneType::norvikgamein);
  // Stops inside the first half, before the load at 0.8 s. The first transition has therefore
  // asked for nothing yet, and once replaced it never may: only vqmap is recorded.
  StepSeconds(0.5);
  transition().LoadLevel(SceneType::vqmap);
  StepSeconds(2.0);
  EXPECT_EQ(loader_.loaded, std::vector<SceneType>{SceneType::vqmap});
  EXPECT_EQ(transition().currentSceneType, SceneType::vqmap);
}

TEST_F(SceneFlowTest, InterstitialAfterAWinOnlyOnTheWayIntoTheNextLevel) {
  app().user().DB_PassLevel(5);
  run_.clock().AdvanceSeconds(3600);  // past the pacing of interstitial adverts
  // Stays set for both transitions below, so the difference between them comes from the
  // destination alone.
  app().state().play.gameEndState = GameEndState::Win;
  transition().LoadLevel(SceneType::vqmap);
  StepSeconds(2.0);
  EXPECT_FALSE(app().bridge().adexit());

  transition().LoadLevel(SceneType::norvikgamein);
  // The advert is tied to the same moment as the scene load: absent one frame before 0.8 s,
  // present on the frame that reaches it.
  StepSeconds(0.8 - 1.0 / 60);
  EXPECT_FALSE(app().bridge().adexit());
  StepSeconds(1.0 / 60);
  EXPECT_TRUE(app().bridge().adexit());
}

TEST_F(SceneFlowTest, StartScreenGoesIntoTheLevelOnceADayThenToTheMap) {
  app().user().DB_SelectLevel(4);
  home start(app());
  start.click();
  EXPECT_EQ(transition().currentSceneType, SceneType::norvikgamein);
  EXPECT_EQ(app().state().level(), 4);
  EXPECT_FALSE(app().state().isLoadInThis);

  // No frame runs between the clicks, so this one arrives while the first transition is still
  // going. The checks work because currentSceneType changes as soon as LoadLevel is called. The
  // clock has not moved either, so it is still the same day and the map is chosen.
  start.click();
  EXPECT_EQ(transition().currentSceneType, SceneType::vqmap);
  EXPECT_TRUE(app().state().isLoadInThis);
}

}  // namespace
}  // namespace sweetfall
