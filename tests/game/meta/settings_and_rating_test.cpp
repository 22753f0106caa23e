// The settings panel's switches and contact link, and the rating prompt after a sign-in claim.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "game/meta/contact_mail.h"
#include "game/meta/hao_ping_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/setting_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// Checks the mail link first, then drives the settings panel and the rating prompt through a
// started map scene. The fixture collects what the bridge is sent for analytics, and the tests
// compare that record with what is on screen and what the app has stored. Switches act on the tap
// itself, while a closing panel and the delayed prompt need frames stepped before they can be
// checked.
TEST(ContactMailTest, TheLinkEscapesSubjectAndBodySoNothingCanAddFields) {
  EXPECT_EQ(ContactMailLink("help@example.com"),
            "mailto:help@example.com?subject=gummyflare%20Games%20%20Mail"
            "&body=------------------------------%20--%0D%0A");
  // Left raw, "&", "=" and "?" could start or split a field of the link; a space becomes %20, not
  // "+".
  EXPECT_EQ(EscapeURL("a+b&c=d?e f"), "a%2Bb%26c%3Dd%3Fe%20f");
}

class SettingsAndRatingTest : public MetaTest {
 protected:
  SettingsAndRatingTest() {
    ShipLevels(12);
    app().bridge().SetClogHook([this](std::string_view name, std::string_view value) {
      // The views are copied into one owned string, because the record is read after the call that
      // passed them.
      clogs.push_back(std::string(name) + " " + std::string(value));
    });
  }
  bool Visible(std::string_view panel, std::string_view path) {
    // The panel must already be open and the path must exist, as both results are dereferenced
    // directly.
    return app().ui().GetUI(panel)->node().Find(path)->activeInHierarchy();
  }

  std::vector<std::string> clogs;
  std::optional<MapScene> map_;
};

TEST_F(SettingsAndRatingTest, TheSwitchesFlipTheirSettingsAndShowTheirOffMarks) {
  map_.emplace(app());
  map_->Start();
  Tap(*map_, "UI/SettingBt");
  ASSERT_TRUE(Shown(SettingPanel::kName));
  EXPECT_FALSE(Visible(SettingPanel::kName, "Rect/MusicBt/Off"));
  EXPECT_FALSE(Visible(SettingPanel::kName, "Rect/EffectBt/Off"));

  // Drops the sounds of opening the panel, so the check below sees only the two switch taps.
  run_.TakeSounds();
  TapPanel(SettingPanel::kName, "Rect/MusicBt");
  EXPECT_FALSE(app().audio().orMusic());
  EXPECT_TRUE(Visible(SettingPanel::kName, "Rect/MusicBt/Off"));
  TapPanel(SettingPanel::kName, "Rect/EffectBt");
  EXPECT_FALSE(app().audio().orMusicEffect());
  EXPECT_TRUE(Visible(SettingPanel::kName, "Rect/EffectBt/Off"));
  // Two taps give one sound: effects are still on when music is switched off, but already off when
  // their own switch would sound.
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"}) << "silent once effects are off";

  // Reopened, the marks still say what is off.
  app().ui().CloseUI(SettingPanel::kName);
  StepRunFrames(30);
  app().ui().OpenUI<SettingPanel>();
  EXPECT_TRUE(Visible(SettingPanel::kName, "Rect/MusicBt/Off"));
  TapPanel(SettingPanel::kName, "Rect/MusicBt");
  EXPECT_TRUE(app().audio().orMusic());
  EXPECT_FALSE(Visible(SettingPanel::kName, "Rect/MusicBt/Off"));

  TapPanel(SettingPanel::kName, "Rect/ContactBt");
  EXPECT_TRUE(
      run_.logLines().Contains("OpenURL " + ContactMailLink(app().pay().settings().supportMail)));
}

TEST_F(SettingsAndRatingTest, TheRatingPromptFollowsTheSecondDaysClaimUntilBothAreAnswered) {
  map_.emplace(app());
  map_->Start();
  LevelSceneUI& screen = map_->screen();

  // The 120 frames are more than the 105 that bring the prompt up below, so its absence is not
  // just a matter of waiting.
  screen.HaoPing(0);
  map_->frames().StepFrames(120);
  EXPECT_FALSE(Shown(HaoPing1Pane::kName)) << "only after the claim of day slot 1";

  // The same button is tapped in both rounds; the logged name moves from CLick1 to CLick2 because
  // the first answer is remembered.
  for (const std::string click : {"CLick1", "CLick2"}) {
    SCOPED_TRACE(click);
    clogs.clear();
    screen.HaoPing(1);
    // At 60 frames a second 1.7 seconds is 102 frames, so the prompt is absent at 100 and present
    // at 105.
    map_->frames().StepFrames(100);
    EXPECT_FALSE(Shown(HaoPing1Pane::kName)) << "not before 1.7 seconds";
    map_->frames().StepFrames(5);
    ASSERT_TRUE(Shown(HaoPing1Pane::kName));
    TapPanel(HaoPing1Pane::kName, "Rect/RateBt");
    EXPECT_EQ(clogs, (std::vector<std::string>{"HaoPingPane show", "HaoPingPane " + click}));
    StepRunFrames(30);
    EXPECT_FALSE(Shown(HaoPing1Pane::kName));
  }
  EXPECT_TRUE(user().DB_qmbHaoPing1Pane());
  EXPECT_TRUE(user().DB_qmbHaoPing1Pane2());
  screen.HaoPing(1);
  map_->frames().StepFrames(120);
  EXPECT_FALSE(Shown(HaoPing1Pane::kName)) << "never again once both were answered";
}

}  // namespace
}  // namespace sweetfall::testing
