// The text-entry field on a panel: focus by a tap, typing through the window manager, the
// caret and the hint, enter confirming, and every way the focus is let go of.

#include "game/shell/text_entry_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_manager.h"
#include "tests/support/test_app.h"

namespace sweetfall {
namespace {

// Used both to place the controls in Build and as the points that Tap touches. They lie 300 units
// apart, well beyond the button's height of 112, so a tap on one does not land on the other.
constexpr sf::Vec2 kFieldAt{0.0f, 100.0f};
constexpr sf::Vec2 kOkAt{0.0f, -200.0f};

class FieldPanel : public MyUIBase {
 public:
  static constexpr std::string_view kName = "FieldPanel";
  explicit FieldPanel(App& app) : MyUIBase(app) {}

  // Optional because the field can only be made in Build, once the body node exists, and because a
  // test destroys it early with reset().
  std::optional<TextEntryField> field;
  int confirmed = 0;
  int oks = 0;

 protected:
  void Build() override {
    AddDim();
    sf::Node& body = AddBody("panel_medium");
    field.emplace(manager(), body, "Field", kFieldAt,
                  TextEntryField::Look{.maxLength = 6, .hint = "Your name"});
    field->SetConfirmAction([this] { ++confirmed; });
    AddButton(body, "Ok", "button_wide_green", kOkAt, {256.0f, 112.0f}, [this] { ++oks; });
  }
};

class TextEntryFieldTest : public ::testing::Test {
 protected:
  // The panel type is registered before any test opens it by type.
  TextEntryFieldTest() { ui().Register<FieldPanel>(); }

  MyUiManager& ui() { return run_.app().ui(); }
  // A full tap is a press and a release at the same point with the same touch id.
  void Tap(sf::Vec2 point) {
    ui().TakeTouch({sf::TouchPhase::Began, {}, sf::kMouseTouchId}, point);
    ui().TakeTouch({sf::TouchPhase::Ended, {}, sf::kMouseTouchId}, point);
  }
  // The result tells whether the manager found a field to take the text; false means the typing
  // went nowhere.
  bool Type(std::string text) { return ui().TakeText({sf::TextEvent::Kind::Typed, text}); }
  bool Press(sf::TextEvent::Kind key) { return ui().TakeText({key, {}}); }
  // Reads the label the player sees, which may hold the hint or a caret; the field's own text()
  // has neither.
  std::string Shown(FieldPanel& panel) {
    return LabelText(panel.node().Find("Rect/Field/Text")->Ref());
  }

  testing::TestApp run_;
};

TEST_F(TextEntryFieldTest, ATapGivesTheFieldTheTypingWithACaretAndEnterConfirms) {
  FieldPanel& panel = ui().OpenUI<FieldPanel>();
  EXPECT_EQ(Shown(panel), "Your name");
  EXPECT_FALSE(Type("x")) << "nothing has the focus before a tap";

  Tap(kFieldAt);
  EXPECT_TRUE(panel.field->focused());
  const std::string caret(TextEntryField::kCaret);
  // Focus alone replaces the hint with the caret, even though the text is still empty.
  EXPECT_EQ(Shown(panel), caret);
  EXPECT_TRUE(Type("Ann"));
  EXPECT_TRUE(Press(sf::TextEvent::Kind::Backspace));
  // Backspace left "An", so this would make "Anya Lee", eight characters. The limit of 6 keeps
  // "Anya L", and the call still returns true although part of the text was dropped.
  EXPECT_TRUE(Type("ya Lee"));
  EXPECT_EQ(panel.field->text(), "Anya L") << "six characters at most";
  EXPECT_EQ(Shown(panel), "Anya L" + caret);

  EXPECT_TRUE(Press(sf::TextEvent::Kind::Enter));
  EXPECT_EQ(panel.confirmed, 1);
  EXPECT_FALSE(panel.field->focused());
  EXPECT_EQ(Shown(panel), "Anya L");
  EXPECT_FALSE(Type("x")) << "enter let go of the focus";
}

TEST_F(TextEntryFieldTest, TheFocusGoesWithATouchElsewhereAHiddenPanelOrTheFieldItself) {
  FieldPanel& panel = ui().OpenUI<FieldPanel>();
  Tap(kFieldAt);
  // One touch has to do two things: take the focus from the field and still press the button it
  // landed on.
  Tap(kOkAt);
  EXPECT_EQ(panel.oks, 1) << "the other button still works";
  EXPECT_FALSE(panel.field->focused());
  EXPECT_EQ(Shown(panel), "Your name") << "the hint comes back on an empty field";

  Tap(kFieldAt);
  ui().CloseUI(panel);
  EXPECT_EQ(ui().textFocus(), nullptr) << "closing the panel lets go of the focus";
  // The earlier panel reference is used again after this, so the test relies on reopening giving
  // back the same panel object.
  ui().OpenUI<FieldPanel>();
  EXPECT_EQ(Shown(panel), "Your name") << "and it opens again without a caret";

  Tap(kFieldAt);
  panel.node().SetActive(false);
  // Hiding the node does not go through CloseUI, so the focus is checked only after this attempt
  // to type, by which time it must be gone.
  EXPECT_FALSE(Type("x")) << "a hidden field takes no typing";
  EXPECT_EQ(ui().textFocus(), nullptr);

  panel.node().SetActive(true);
  Tap(kFieldAt);
  // Destroys the field while it has the focus. The manager must be left with no pointer to it, or
  // the typing below would reach a dead object.
  panel.field.reset();
  EXPECT_EQ(ui().textFocus(), nullptr);
  EXPECT_FALSE(Type("x"));
}

}  // namespace
}  // namespace sweetfall
