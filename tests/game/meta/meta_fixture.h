#pragma once
// A run context with the map side's panels registered, shipped levels written on demand, and
// taps on scene and panel buttons by node path.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/input/button_set.h"
#include "engine/input/touch_event.h"
#include "game/meta/interface_scene.h"
#include "game/meta/meta_panels.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"
#include "tests/support/test_app.h"

namespace sweetfall::testing {

class MetaTest : public ::testing::Test {
 protected:
  MetaTest() { RegisterMetaPanels(app().ui()); }

  App& app() { return run_.app(); }
  UserData& user() { return app().user(); }

  // Writes levels 1 .. count.
  void ShipLevels(int count) {
    for (int level = 1; level <= count; ++level) {
      run_.data().WriteLevel(level, LevelSource{}.ToText());
    }
  }

  // `count` lives with regeneration under way, so that no refresh fills them up.
  void SetLives(int count) {
    user().QmbLoveCount(count);
    const int missing = UserData::iLoveMaxAll - count;
    user().QmbFullLoveTime(missing > 0 ? Now() + missing * UserData::ResLoveTime : 0);
  }
  int Now() { return user().clock().GetNowTime(); }

  // Taps the button at `path` below the scene's root.
  void Tap(InterfaceScene& scene, std::string_view path) {
    Press(scene.buttons(), scene.root(), path);
  }
  // Taps the button at `path` below panel `panel`'s root (its body is "Rect").
  void TapPanel(std::string_view panel, std::string_view path) {
    MyUIBase* shown = app().ui().GetUI(panel);
    ASSERT_NE(shown, nullptr) << panel << " was never opened";
    ASSERT_NE(shown->node().Find(path), nullptr) << panel << " has no " << path;
    const sf::Vec3 at = shown->node().Find(path)->worldPosition();
    TouchAt(app().ui().buttons(), app().ui().root(), {at.x, at.y});
  }

  bool Shown(std::string_view panel) { return app().ui().IsShown(panel); }

  // What the run's top bar shows: the coins, the lives, and the countdown, "Full" or the
  // infinite lives left.
  TopUIPanel& Bar() { return TopUIPanel::OpenIfNone(app().ui()); }
  std::string BarCoins() { return LabelText(Bar().coinText); }
  std::string BarLives() { return LabelText(Bar().LoveText); }
  std::string BarTime() {
    TopUIPanel& bar = Bar();
    if (bar.LoveInfiniteObj->active()) return LabelText(bar.liveInfiniteTime);
    return bar.Full->active() ? LabelText(bar.Full) : LabelText(bar.LiveTime);
  }
  bool BarShown() { return Shown(TopUIPanel::kName); }
  // The text of the label at `path` below the panel's root.
  std::string PanelText(std::string_view panel, std::string_view path) {
    MyUIBase* shown = app().ui().GetUI(panel);
    const sf::Node* label = shown != nullptr ? shown->node().Find(path) : nullptr;
    return label != nullptr && label->label() != nullptr ? label->label()->text : "<none>";
  }

  void StepRunFrames(int frames) {
    for (int i = 0; i < frames; ++i) app().StepRunFrame();
  }

  TestApp run_;

 private:
  static void Press(sf::ButtonSet& buttons, sf::Node& root, std::string_view path) {
    const sf::Node* button = root.Find(path);
    ASSERT_NE(button, nullptr) << "no " << path;
    const sf::Vec3 at = button->worldPosition();
    TouchAt(buttons, root, {at.x, at.y});
  }
  static void TouchAt(sf::ButtonSet& buttons, sf::Node& root, sf::Vec2 at) {
    buttons.Touch(root, {sf::TouchPhase::Began, at}, at);
    buttons.Touch(root, {sf::TouchPhase::Ended, at}, at);
  }
};

}  // namespace sweetfall::testing
