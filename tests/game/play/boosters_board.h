#pragma once
// A level scene with the booster buttons, for the boosters' tests: the board of a BoardFixture
// with the real specials manager and the goal display set up, the boosters installed on the
// level controller, a profile set up before the buttons first read it, and taps on the board
// sent through the controller's touch step.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/play/booster_flow.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "tests/game/match/piece_level.h"
#include "tests/support/board_fixture.h"

namespace sweetfall::testing {

// What the boosters asked of the game around the level.
class RecordingBoosterFlow final : public BoosterFlow {
 public:
  void ShowBuyPropsPanel(RewardType reward) override { panels.push_back(reward); }
  std::vector<RewardType> panels;
};

// The cat task (of type "7") that counts booster uses, among today's tasks of every board.
inline constexpr const char* kBoosterTask = "7";

// The profile the buttons find when the scene starts.
struct BoosterProfile {
  int passLevel = 30;                     // highest unlocked level
  int selectLevel = 30;                   // the level played
  std::array<int, 3> counts = {3, 3, 3};  // hammers, brushes, gloves held
  int moves = 20;
};

class BoostersBoard : public BoardFixture {
 public:
  explicit BoostersBoard(const LevelSource& level, const BoosterProfile& profile = {},
                         std::uint64_t seed = 1)
      : BoardFixture(level, seed, profile.selectLevel, Specials::Real, [](UserData& user) {
          user.DB_ToDayCatTask({kBoosterTask, "1", "2", "3", "4"});
        }) {
    UserData& user = scene().user();
    user.DB_PassLevel(profile.passLevel);
    user.DB_SelectLevel(profile.selectLevel);
    for (int t = 0; t < 3; ++t) {
      user.DB_PropsSkill(static_cast<PropsSkillType>(t), true,
                         profile.counts.at(static_cast<std::size_t>(t)));
    }
    scene().gameUI().Init();
    scene().state().dataManager.SetMoveStep(profile.moves);
    boosters_ = std::make_unique<Boosters>(scene(), scene().root());
    boosters_->SetFlow(&flow_);
    controller().SetBoosters(boosters_.get());
  }
  ~BoostersBoard() { controller().SetBoosters(nullptr); }

  Boosters& boosters() { return *boosters_; }
  PropsSkill& button(PropsSkillType type) { return boosters_->button(type); }
  RecordingBoosterFlow& flow() { return flow_; }
  GameUI& ui() { return scene().gameUI(); }
  PlayRunState& play() { return scene().state().play; }
  GameManager& controller() { return scene().gameManager(); }
  PlayFlags& flags() { return scene().flags(); }
  int Count(PropsSkillType type) { return scene().user().DB_PropsSkill(type); }
  // Progress of today's cat task that counts booster uses.
  int CatBoosterUses() { return scene().user().DB_CatTaskValue(kBoosterTask); }

  // One frame of a finger held on the piece at `cell`, through the controller's touch step.
  void Hold(Cell cell) {
    const sf::Vec3 world = PieceAt(*this, cell.row, cell.column).worldPosition();
    controller().Touch({sf::TouchPhase::Began, {0.0f, 0.0f}}, {world.x, world.y});
    controller().Finer();
  }
  // The finger lifts.
  void Release() { controller().Touch({sf::TouchPhase::Ended, {0.0f, 0.0f}}, {}); }
  void Tap(Cell cell) {
    Hold(cell);
    Release();
  }

  // Steps until `done` holds, at most `maxSeconds` of game time; false when it never did.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30.0) {
    return scene().frames().StepUntil(done,
                                      static_cast<std::int64_t>(maxSeconds * sf::kStepsPerSecond));
  }
  // Steps until the controller has ended the move (wait cleared).
  bool FinishMove() {
    return StepUntil([this] { return !flags().wait; });
  }
  // Steps until no booster effect runs.
  bool FinishBooster() {
    return StepUntil([this] { return !flags().propsSkillIng; });
  }

 private:
  RecordingBoosterFlow flow_;
  std::unique_ptr<Boosters> boosters_;
};

}  // namespace sweetfall::testing
