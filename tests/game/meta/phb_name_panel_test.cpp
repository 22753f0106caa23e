// The leaderboard's name panel: opened on the first visit, the name typed into its field and
// saved clean, and what leaves it without saving.

#include "game/meta/phb_name_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/meta/phb_builtin.h"
#include "tests/game/meta/phb_fixture.h"

namespace sweetfall::testing {
namespace {

// Works the name panel as a player would, with taps and text events, and follows the name into the
// profile, the log and the player's row. Each test opens the board with an empty name, which
// brings the panel up, and taps the field before typing into it.
class PhbNamePanelTest : public PhbTest {
 protected:
  bool Type(const std::string& text) {
    return app().ui().TakeText({sf::TextEvent::Kind::Typed, text});
  }
  bool Press(sf::TextEvent::Kind key) { return app().ui().TakeText({key, {}}); }
};

TEST_F(PhbNamePanelTest, OpensWithoutANameAndSavesTheTypedNameCapitalisedWithoutSeparators) {
  OpenBoard(700, "", std::string(kPhbSnapshot));
  ASSERT_TRUE(Shown(PhbNamePanel::kName)) << "no name yet";
  EXPECT_TRUE(run_.logLines().Contains("UpDB 700 \"Zest Nova\" \"\""))
      << "the default name goes up meanwhile";
  // Two spaces, because the empty name still stands between the rank and the level.
  EXPECT_EQ(Row(0), "1  700 *");

  TapPanel(PhbNamePanel::kName, "Rect/SaveBt");
  EXPECT_TRUE(Shown(PhbNamePanel::kName)) << "an empty name saves nothing";

  TapPanel(PhbNamePanel::kName, "Rect/NameField");
  // The text holds both characters that divide a stored board, the comma and the bar. Each becomes
  // a space, so the comma and the typed space after it give the two spaces in "Ann  lee x".
  EXPECT_TRUE(Type("ann, lee|x"));
  // Cleared so that the upload found below can only come from this save.
  run_.logLines().Clear();
  TapPanel(PhbNamePanel::kName, "Rect/SaveBt");
  EXPECT_EQ(user().DB_PhbName(), "Ann  lee x");
  EXPECT_TRUE(run_.logLines().Contains("UpDB 700 \"Ann  lee x\" \"\""));
  StepRunFrames(30);
  EXPECT_FALSE(Shown(PhbNamePanel::kName));
  EXPECT_EQ(Row(0), "1 Ann  lee x 700 *") << "the board opened again with the name";
}

TEST_F(PhbNamePanelTest, EnterSavesTooAndTheCloseButtonLeavesTheStoredNameAlone) {
  OpenBoard(3, "", "a,Bo,9");
  TapPanel(PhbNamePanel::kName, "Rect/NameField");
  EXPECT_TRUE(Type("zoe"));
  EXPECT_TRUE(Press(sf::TextEvent::Kind::Enter));
  EXPECT_EQ(user().DB_PhbName(), "Zoe");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(PhbNamePanel::kName));

  PhbNamePanel& panel = app().ui().OpenUI<PhbNamePanel>();
  EXPECT_EQ(panel.field().text(), "Zoe") << "the panel shows the stored name";
  TapPanel(PhbNamePanel::kName, "Rect/NameField");
  // The field is edited before closing, so a close that saved would change the stored name.
  EXPECT_TRUE(Press(sf::TextEvent::Kind::Backspace));
  TapPanel(PhbNamePanel::kName, "Rect/CloseBt");
  StepRunFrames(30);
  EXPECT_FALSE(Shown(PhbNamePanel::kName));
  EXPECT_EQ(user().DB_PhbName(), "Zoe");
}

}  // namespace
}  // namespace sweetfall::testing
