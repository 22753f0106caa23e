/*
 * Runs a level in the play harness, forces its ending and then works the panels that follow. The
 * app inside play_ owns the window manager, and flow_ is built on that same app and attached to
 * each new game scene, so an ending reached in the scene opens panels that can be looked up here
 * by name. Stubs for outside panels log into the shared opened_ list. AtLevel and other profile
 * changes come first, then StartAttempt, then Win or RunOutOfMoves, which step frames until their
 * panel is up.
 */
#include "tests/game/panels/panel_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_time.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "game/play/game_ui.h"
#include "game/play/panels/level_panels.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"
#include "game/shell/my_ui_base.h"
#include "game/shell/my_ui_manager.h"
#include "tests/game/play/play_levels.h"

namespace sweetfall::testing {
namespace {

// Writes down every showing, with its first argument.
class StubPanel final : public MyUIBase {
 public:
  StubPanel(App& app, std::vector<std::string>& opened) : MyUIBase(app), opened_(opened) {}

  void Show(const UiArgs& args) override {
    // The argument is read only when there is one, so a showing without arguments is logged with
    // empty brackets.
    opened_.push_back(name() + "(" + (args.empty() ? "" : std::to_string(IntArg(args, 0))) + ")");
    MyUIBase::Show(args);
  }

 protected:
  void Build() override { AddBody(); }

 private:
  std::vector<std::string>& opened_;
};

}  // namespace

// flow_ takes the app out of play_, so play_ has to stay declared before it. level_ is a copy,
// kept so that AtLevel can write the level again under another number.
PanelPlay::PanelPlay(const LevelSource& level, std::uint64_t seed)
    : level_(level), play_(level, seed), flow_(play_.app().app()) {
  RegisterLevelPanels(app().ui());
  RegisterStub("PlayPanel");
  RegisterStub("BuyGoldPanel");
}

PanelPlay::PanelPlay() : PanelPlay(SwapLevel()) {}

UserData& PanelPlay::user() { return app().user(); }
DataManager& PanelPlay::data() { return app().state().dataManager; }

void PanelPlay::RegisterStub(std::string_view name) {
  // The factory keeps `this` and hands each stub the same opened_, so showings of different panels
  // land in one list in the order they happened.
  app().ui().RegisterTemplate(name, {MyUILayer::_nor, [this](App& app) {
                                       return std::make_unique<StubPanel>(app, opened_);
                                     }});
}

void PanelPlay::AtLevel(int level, int passLevel) {
  play_.UseLevel(level, level_);
  user().DB_PassLevel(passLevel);
  user().DB_SelectLevel(level);
}

void PanelPlay::BoostersAnnounced() {
  // An unannounced booster can put UnlockPanel between the win and the route a test wants to see.
  for (const PropsSkillType booster :
       {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2}) {
    user().DB_PropsSkill_OpenState_UI(booster, true, true);
  }
}

void PanelPlay::StartAttempt() {
  play_.StartAttempt();
  // The flow hangs on the scene's own game UI, so it has to be set again for each attempt.
  play_.scene().gameUI().SetEndOfLevelFlow(&flow_);
}

void PanelPlay::Win(int stars) {
  // A failed ASSERT leaves this method but not the calling test, which goes on with its next line.
  ASSERT_TRUE(play_.Open());
  data().SetMoveStep(0);
  data().star = stars;
  play_.ui().TargetEnd();
  ASSERT_TRUE(StepUntil([this] { return Shown("qmbWinPanel"); }));
}

void PanelPlay::RunOutOfMoves() {
  ASSERT_TRUE(play_.Open());
  data().SetMoveStep(1);
  play_.Drag({1, 2}, {1, 3});
  ASSERT_TRUE(StepUntil([this] { return Shown("LoseBuyStepPanel"); }));
}

void PanelPlay::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (app().gameScene() != nullptr) {
      play_.Step();
    } else {
      app().StepRunFrame();
    }
  }
}

bool PanelPlay::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * sf::kStepsPerSecond);
  // `done` is asked before each frame, so a condition that already holds costs no frame, and once
  // more after the last one.
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void PanelPlay::StepSeconds(double seconds) {
  // Rounds up to whole frames. The small subtraction keeps a product that lands a hair above 143
  // at 143 frames instead of 144.
  Step(static_cast<int>(std::ceil(seconds * sf::kStepsPerSecond - 1e-9)));
}

MyUIBase* PanelPlay::Panel(std::string_view name) { return app().ui().GetUI(name); }

bool PanelPlay::Shown(std::string_view name) { return app().ui().IsShown(name); }

sf::Node& PanelPlay::NodeOf(std::string_view name, std::string_view path) {
  MyUIBase* panel = Panel(name);
  // Throws because ASSERT macros need a void function, and because an exception also ends the test
  // body that called the helper.
  if (panel == nullptr) throw std::logic_error("no panel " + std::string(name));
  sf::Node* node = panel->node().Find(path);
  if (node == nullptr) {
    throw std::logic_error("no node " + std::string(path) + " in " + std::string(name));
  }
  return *node;
}

void PanelPlay::Tap(std::string_view name, std::string_view path) {
  const sf::Vec3 at = NodeOf(name, path).worldPosition();
  const sf::Vec2 point{at.x, at.y};
  MyUiManager& ui = app().ui();
  // Both phases carry the same touch id and point, so they count as one finger that did not move.
  // NodeOf finds hidden nodes too, which lets a test tap a hidden button and check that nothing
  // happens.
  ui.buttons().Touch(ui.root(), {sf::TouchPhase::Began, point, sf::kMouseTouchId}, point);
  ui.buttons().Touch(ui.root(), {sf::TouchPhase::Ended, point, sf::kMouseTouchId}, point);
}

bool PanelPlay::Visible(std::string_view name, std::string_view path) {
  return NodeOf(name, path).activeInHierarchy();
}

std::string PanelPlay::Text(std::string_view name, std::string_view path) {
  const sf::TextLabel* label = NodeOf(name, path).label();
  return label != nullptr ? label->text : std::string();
}

}  // namespace sweetfall::testing
