// The window manager: panels opened by name on their layers, the opening and closing animation,
// the back-key rules, and destroying a panel.

#include "game/shell/my_ui_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_time.h"
#include "tests/support/test_app.h"

namespace sweetfall {
namespace {

// A minimal panel that counts the manager's callbacks and has one button that destroys the panel
// from inside its own click handler.
class TestPanel : public MyUIBase {
 public:
  explicit TestPanel(App& app) : MyUIBase(app) {}

  void LastClose() override { ++lastCloses; }
  void ResetUI() override { ++resets; }

  int lastCloses = 0;
  int resets = 0;
  sf::Node* closeButton = nullptr;

 protected:
  void Build() override {
    AddDim();
    sf::Node& body = AddBody("panel_medium");
    closeButton = &AddButton(body, "Close", "button_close", {200.0f, 200.0f}, {100.0f, 100.0f},
                             [this] { Des(); });
  }
};

class WindowManagerTest : public ::testing::Test {
 protected:
  WindowManagerTest() {
    for (const char* name : {"PlayPanel", "SettingPanel", "ExitPanel", "ExitGamePanel"}) {
      Register(name, MyUILayer::_nor);
    }
    Register("BoxPanel", MyUILayer::_Mul);
  }

  void Register(std::string_view name, MyUILayer layer) {
    // The factory makes a new panel on each call, so getting the same address back from two opens
    // means the manager reused an instance.
    ui().RegisterTemplate(name, {layer, [](App& app) { return std::make_unique<TestPanel>(app); }});
  }

  MyUiManager& ui() { return run_.app().ui(); }
  // Casting to a reference throws if the manager returns some other panel type, so a test can't
  // carry on with a wrong pointer.
  TestPanel& Open(std::string_view name) { return dynamic_cast<TestPanel&>(ui().OpenUI(name)); }
  void StepSeconds(double seconds) {
    const long frames = std::lround(seconds * sf::kStepsPerSecond);
    for (long frame = 0; frame < frames; ++frame) run_.app().StepRunFrame();
  }
  void Tap(sf::Vec2 point) {
    // Both phases carry the same touch id, which makes them one press and release.
    ui().TakeTouch({sf::TouchPhase::Began, {}, sf::kMouseTouchId}, point);
    ui().TakeTouch({sf::TouchPhase::Ended, {}, sf::kMouseTouchId}, point);
  }

  testing::TestApp run_;
};

TEST_F(WindowManagerTest, OneInstancePerNameExceptOnTheMultipleLayer) {
  TestPanel& play = Open("PlayPanel");
  EXPECT_EQ(&Open("PlayPanel"), &play);
  EXPECT_EQ(ui().GetUI("PlayPanel"), &play);
  EXPECT_EQ(ui().GetLastUi(MyUILayer::_nor), &play);
  EXPECT_EQ(ui().GetUICount(), 1);

  TestPanel& first = Open("BoxPanel");
  TestPanel& second = Open("BoxPanel");
  EXPECT_NE(&first, &second);
  EXPECT_EQ(ui().GetUI("BoxPanel"), &second);
  // Closing through the manager takes effect without stepping a frame, so the next open can reuse
  // this instance rather than build a third.
  ui().CloseUI(first);
  EXPECT_EQ(&Open("BoxPanel"), &first);

  EXPECT_THROW(ui().OpenUI("NoSuchPanel"), std::out_of_range);
  ui().CloseUI("NeverOpened");  // does nothing
}

TEST_F(WindowManagerTest, ClosingAnimatesThenHidesAndAHiddenPanelComesBackAsItWas) {
  TestPanel& panel = Open("PlayPanel");
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel.rect->scale().x, 1.0f);
  EXPECT_NEAR(panel.bg->opacity(), MyUIBase::kBgOpacity, 1e-4);

  // Drops the sounds made so far, leaving only the one from closing to compare.
  run_.TakeSounds();
  panel.Close();
  EXPECT_EQ(run_.TakeSounds(), std::vector<std::string>{"button"});
  // After 0.1 s the panel is sliding down but still counts as open; it is hidden, and LastClose
  // called once, by 0.3 s.
  StepSeconds(0.1);
  EXPECT_TRUE(panel.isOpenIng);
  EXPECT_LT(panel.rect->position().y, -100.0f);
  StepSeconds(0.2);
  EXPECT_FALSE(panel.isOpenIng);
  EXPECT_FALSE(panel.node().active());
  EXPECT_EQ(panel.lastCloses, 1);

  EXPECT_EQ(&Open("PlayPanel"), &panel);
  EXPECT_TRUE(panel.node().active());
  // The slide moved the panel down, so reopening has to put it back at 0 at once, before any frame
  // runs.
  EXPECT_FLOAT_EQ(panel.rect->position().y, 0.0f);
}

TEST_F(WindowManagerTest, BackKeyClosesTheFirstOpenedPanelUnlessItRefuses) {
  TestPanel& play = Open("PlayPanel");
  TestPanel& settings = Open("SettingPanel");
  // The panel opened first closes, not the one on top. Once it is gone the settings panel is next
  // in line, and clearing its flag makes the key leave it open.
  ui().OnBackKey();
  StepSeconds(0.3);
  EXPECT_FALSE(play.isOpenIng);
  EXPECT_TRUE(settings.isOpenIng);

  settings.canEesClose = false;
  ui().OnBackKey();
  StepSeconds(0.3);
  EXPECT_TRUE(settings.isOpenIng);
}

TEST_F(WindowManagerTest, BackKeyOnTheMapTogglesTheQuitQuestion) {
  run_.app().transition().currentSceneType = SceneType::vqmap;
  ui().OnBackKey();
  EXPECT_TRUE(ui().IsShown("ExitGamePanel"));
  ui().OnBackKey();
  StepSeconds(0.3);
  EXPECT_FALSE(ui().IsShown("ExitGamePanel"));
}

TEST_F(WindowManagerTest, BackKeyInALevelTogglesThePauseMenuPastTheQuitLevelPanel) {
  run_.app().transition().currentSceneType = SceneType::norvikgamein;
  int toggles = 0;
  ui().SetPauseMenuToggle([&toggles] { ++toggles; });
  // This panel would be the first to close under the usual rule; inside a level the key goes to
  // the pause menu toggle instead.
  TestPanel& exit = Open("ExitPanel");
  ui().OnBackKey();
  StepSeconds(0.3);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(exit.isOpenIng);
}

TEST_F(WindowManagerTest, PanelsTakeTouchesAndAPanelMayDestroyItselfFromItsButton) {
  TestPanel& panel = Open("PlayPanel");
  // The dimmed background swallows a touch anywhere, with every later step of it.
  EXPECT_TRUE(ui().TakeTouch({sf::TouchPhase::Began, {}, 3}, {-300.0f, -500.0f}));
  // The release lands elsewhere but has the id of the swallowed press, so it is taken too.
  EXPECT_TRUE(ui().TakeTouch({sf::TouchPhase::Ended, {}, 3}, {0.0f, 0.0f}));

  Open("SettingPanel");
  // Read after the second panel opens, so that only the notice sent by its destruction is counted.
  const int resetsBefore = panel.resets;
  Tap({200.0f, 200.0f});  // the top panel's close button destroys it
  // The name is free at once, while the object lives on until the next frame so that the button's
  // handler can return into it.
  EXPECT_EQ(ui().GetUI("SettingPanel"), nullptr);
  EXPECT_EQ(panel.resets, resetsBefore + 1);  // the shown panels are told
  run_.app().StepRunFrame();                  // the object goes at the next frame
  ui().CloseUI(panel);
  // With one panel destroyed and the other closed, nothing is left to take a touch at the point
  // that was swallowed before.
  EXPECT_FALSE(ui().TakeTouch({sf::TouchPhase::Began, {}, 4}, {-300.0f, -500.0f}));
}

}  // namespace
}  // namespace sweetfall
