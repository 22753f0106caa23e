#pragma once
// A level scene built from a board written as text, for scenario tests of the board and the
// match engine:
//
//   LevelSource level;
//   level.floor = {"F F F", "F F F"};
//   level.obj = {"A#0#@#@ B#0#@#@ A#0#@#@", "B#0#@#@ A#0#@#@ B#0#@#@"};
//   BoardFixture board(level);
//   board.Swap({0, 0}, {0, 1});
//   ASSERT_TRUE(board.Settle());
//   EXPECT_EQ(board.ObjRows(), (Rows{...}));
//
// Layers are rows of cell texts, top row first, as the level file lists them. The scene runs on
// the shipped tables with a fixed seed; goal progress is recorded so a test can check it, and
// special-pair hand-offs are either recorded (Specials::Recorded) or played by the game's own
// specials manager (Specials::Real). Frames are stepped back to back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/goal_sink.h"
#include "game/level/cell.h"
#include "game/match/skill_handoff.h"
#include "game/scene/game_scene.h"
#include "tests/support/test_app.h"

namespace sweetfall {
class Obj;
class SkillManager;
class UserData;
}  // namespace sweetfall

namespace sweetfall::testing {

// What the goal display was told.
class RecordingGoalSink final : public GoalSink {
 public:
  struct Icon {
    LevelsType goalType;
    sf::Vec3 worldPosition;
    std::string sprite;
  };
  void AdvanceWithoutIcon() override { ++advancesWithoutIcon; }
  void SendIcon(LevelsType goalType, sf::Vec3 worldPosition, std::string sprite) override {
    icons.push_back({goalType, worldPosition, std::move(sprite)});
  }
  int advancesWithoutIcon = 0;
  std::vector<Icon> icons;
};

// The special-pair hand-offs a swap made, as "Name(row,col)" texts in call order.
class RecordingSkillHandoff final : public SkillHandoff {
 public:
  void AddC_SkillQueue(const SkillQueueData& data) override;
  void AddBigC_Skill(Obj& first, Obj& second) override;
  void TriggerSkill_4(Obj& first, Obj& second) override;
  void TriggerSkill_5(Obj& first, Obj& second) override;
  void TriggerSkill_6(Obj& first, Obj& second) override;
  void TriggerStateStart() override;
  void Skill_Trigger(Obj& piece) override;
  std::vector<std::string> calls;
};

// Who takes the special pairs and fired specials a swap hands over.
enum class Specials {
  Recorded,  // RecordingSkillHandoff: the calls are only written down (skills())
  Real,      // the scene's SkillManager: the effects run on the board (specials())
};

class BoardFixture {
 public:
  using Rows = std::vector<std::string>;

  // Builds the scene of `level` (played as level `levelNumber`) with `seed`, after
  // `prepareProfile` (when given) has written what the scene reads as it starts.
  explicit BoardFixture(const LevelSource& level, std::uint64_t seed = 1, int levelNumber = 1,
                        Specials specials = Specials::Recorded,
                        const std::function<void(UserData&)>& prepareProfile = {});
  ~BoardFixture();

  TestApp& app() { return app_; }
  GameScene& scene() { return *scene_; }
  RecordingGoalSink& goals() { return goals_; }
  RecordingSkillHandoff& skills() { return skills_; }
  // The specials manager installed with Specials::Real; null with Specials::Recorded.
  SkillManager* specials() { return specials_; }

  // The piece at a cell, or null.
  Obj* At(Cell cell) const;
  // The pieces as text (BoardRows): top row first, "." for no piece, "A+H" for a special.
  Rows ObjRows() const;
  // The state of every piece, same layout: "." empty, else the state's number.
  Rows StateRows() const;

  // The player's swap of the pieces at two neighbouring cells, through the rule check.
  bool Swap(Cell from, Cell to);

  void Step(int frames = 1);
  // Nothing to do on the board right now: no gravity pass owed, no removal pending, no effect,
  // shuffle or booster playing, and every piece at rest.
  bool IsStill() const;
  // Steps until the board has been still at six checks 0.1 s apart, as the level controller
  // waits; false when that has not happened within `maxSeconds` of game time, after printing to
  // stderr what every task still running waits for.
  bool Settle(double maxSeconds = 60.0);

 private:
  void PrintStillRunning(double maxSeconds);

  TestApp app_;
  RecordingGoalSink goals_;
  RecordingSkillHandoff skills_;
  SkillManager* specials_ = nullptr;  // the scene's, with Specials::Real
  std::unique_ptr<GameScene> scene_;
};

}  // namespace sweetfall::testing
