#pragma once
// A level played from its scene start, for the tests of the level controller, the goal display
// and the goal icons: the run over in-memory services (TestApp), the loss counts of the run, and
// one attempt at a time, each a fresh game scene with the real specials manager, goal display and
// goal icons, started the way the game starts a level. What the level hands over (panels,
// bridge) is recorded; the extra-moves offer is declined, as headless runs do.
//
//   LevelPlay play(PieceLevel({"A B", "B A"}));
//   play.StartAttempt();
//   ASSERT_TRUE(play.Open());
//   play.Drag({0, 0}, {0, 1});
//
// Touches go through the controller's touch entry at the cells' screen pixels, seen through the
// board camera on a 720 x 1280 screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/touch_event.h"
#include "engine/render/view.h"
#include "game/level/cell.h"
#include "game/level/play_run_state.h"
#include "game/play/booster_handoff.h"
#include "game/play/end_of_level_flow.h"
#include "game/scene/game_scene.h"
#include "tests/support/level_fixture.h"
#include "tests/support/test_app.h"

namespace sweetfall {
class FlyGeneration;
class GameManager;
class GameScene;
class GameUI;
class Obj;
class SkillManager;
}  // namespace sweetfall

namespace sweetfall::testing {

// Every hand-over as a text, in call order: "LoseBuyStep", "WinPanel(2)", "LosePanel",
// "GameWin", "clog(败1,1)", ...
class RecordingFlow final : public EndOfLevelFlow {
 public:
  void ShowLoseBuyStepPanel(GameUI& ui) override;
  void ShowWinPanel(int star) override;
  void ShowLosePanel() override;
  void ShowExitPanel() override;
  void ShowPlayPanel(int level) override;
  void EnterGame() override;
  void GameWin() override;
  void GameLose() override;
  void clog(std::string_view name, std::string_view value) override;
  void ShowRewardVideo(std::string_view placement) override;
  void ShowInterstitialAd(std::string_view placement) override;
  void LoadMapScene() override;

  int Count(const std::string& call) const;
  std::vector<std::string> calls;
};

// Counts the level-start gifts; never armed.
class CountingBoosters final : public BoosterHandoff {
 public:
  void SendProp() override { ++sendProps; }
  bool PropsSkillReadyIng() const override { return false; }
  bool GloveArmed() const override { return false; }
  void PropsTouch(Obj*, sf::Vec2) override {}
  void RefreshPropsSkillAnim() override { ++highlights; }
  int sendProps = 0;
  int highlights = 0;
};

class LevelPlay {
 public:
  // The run, with `level` written as level `levelNumber`.
  explicit LevelPlay(const LevelSource& level, std::uint64_t seed = 1, int levelNumber = 1);
  ~LevelPlay();

  // Writes `level` as level `levelNumber` and makes it the level the next attempt plays.
  void UseLevel(int levelNumber, const LevelSource& level);
  // Ends the current attempt (if any) and starts a new scene of the run's level: the scene start
  // entry runs, so the set-up task has begun at game time 0.
  void StartAttempt();

  TestApp& app() { return app_; }
  PlayRunState& run() { return app_.app().state().play; }
  RecordingFlow& flow() { return flow_; }
  CountingBoosters& boosters() { return boosters_; }
  GameScene& scene() { return *scene_; }
  GameManager& controller();
  PlayFlags& flags() { return scene().flags(); }
  GameUI& ui();
  FlyGeneration& flights();
  SkillManager& specials();

  void Step(int frames = 1);
  // Steps until `done` holds (checked before each frame), at most `maxSeconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30.0);
  // Steps until play is open: the first pieces have fallen and settled and input is taken.
  bool Open(double maxSeconds = 30.0);
  // Steps until the controller has ended the move it is waiting for (wait cleared).
  bool SettleMove(double maxSeconds = 30.0);

  // The board camera on a 720 x 1280 screen.
  sf::View View() const;
  sf::Vec2 ScreenOf(Cell cell) const;
  // A touch that goes down on `from`, moves `pixels` toward `to` and lifts, a frame per step.
  void Drag(Cell from, Cell to, float pixels = 60.0f);
  // One touch event at a screen point, followed by one frame.
  void Touch(sf::TouchPhase phase, sf::Vec2 screen);

  Obj* At(Cell cell) const;

 private:
  void EndAttempt();

  TestApp app_;
  RecordingFlow flow_;
  CountingBoosters boosters_;
  std::uint64_t seed_;
  std::unique_ptr<GameScene> scene_;
};

}  // namespace sweetfall::testing
