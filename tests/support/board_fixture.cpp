/*
 * Drives a level scene frame by frame for board tests and records what the scene reports. The
 * constructor sets up app, profile, scene and recorders in a fixed order and builds the board
 * last; after that a test swaps pieces and steps frames. Settle alternates the stillness check
 * with short runs of frames, and prints the running tasks when the board misses the cap.
 */
#include "tests/support/board_fixture.h"

#include <fmt/core.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "game/level/level_manager.h"
#include "game/match/board_text.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "game/skills/skill_manager.h"

namespace sweetfall::testing {
namespace {

std::string At(const Obj& piece) {
  return fmt::format("({},{})", piece.data.row(), piece.data.col());
}

}  // namespace

// The recorder only writes text and starts no effect, so a special handed over here does nothing
// on the board. A piece at row 0, column 1 gives "AddC_SkillQueue(0,1)".
void RecordingSkillHandoff::AddC_SkillQueue(const SkillQueueData& data) {
  calls.push_back("AddC_SkillQueue" + At(*data.obj));
}
void RecordingSkillHandoff::AddBigC_Skill(Obj& first, Obj& second) {
  calls.push_back("AddBigC_Skill" + At(first) + At(second));
}
void RecordingSkillHandoff::TriggerSkill_4(Obj& first, Obj& second) {
  calls.push_back("TriggerSkill_4" + At(first) + At(second));
}
void RecordingSkillHandoff::TriggerSkill_5(Obj& first, Obj& second) {
  calls.push_back("TriggerSkill_5" + At(first) + At(second));
}
void RecordingSkillHandoff::TriggerSkill_6(Obj& first, Obj& second) {
  calls.push_back("TriggerSkill_6" + At(first) + At(second));
}
void RecordingSkillHandoff::TriggerStateStart() { calls.push_back("TriggerStateStart"); }
void RecordingSkillHandoff::Skill_Trigger(Obj& piece) {
  calls.push_back("Skill_Trigger" + At(piece));
}

BoardFixture::BoardFixture(const LevelSource& level, std::uint64_t seed, int levelNumber,
                           Specials specials,
                           const std::function<void(UserData&)>& prepareProfile)
    : app_(seed) {
  app_.UseLevel(levelNumber, level);
  if (prepareProfile) prepareProfile(app_.app().user());
  scene_ = std::make_unique<GameScene>(app_.app(), seed);
  // The recorders are installed before BuildBoard, so they also catch what is reported while the
  // board is built. With Specials::Real the scene keeps its own manager and skills_ stays empty.
  scene_->SetGoalSink(&goals_);
  if (specials == Specials::Real) {
    specials_ = &scene_->skillManager();
  } else {
    scene_->objGeneration().SetSkillHandoff(&skills_);
  }
  scene_->BuildBoard();
}

// Members are destroyed in reverse order of declaration, so the scene goes before the app and the
// recorders it refers to.
BoardFixture::~BoardFixture() = default;

Obj* BoardFixture::At(Cell cell) const {
  return scene_->objGeneration().GetObj(cell.row, cell.column);
}

BoardFixture::Rows BoardFixture::ObjRows() const { return BoardRows(*scene_); }

BoardFixture::Rows BoardFixture::StateRows() const {
  const auto& grid = scene_->objGeneration().objArray();
  Rows rows;
  // Row 0 is the bottom of the board, so counting down puts the top row first.
  for (int row = grid.rows() - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < grid.columns(); ++column) {
      if (column > 0) text += ' ';
      const Obj* piece = grid.at(row, column);
      text += piece == nullptr ? std::string(".")
                               : std::to_string(static_cast<int>(piece->data.objState()));
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

// No frame is stepped here, so the swap has to be played out with Step or Settle. An empty cell on
// either side gives false without a rule check.
bool BoardFixture::Swap(Cell from, Cell to) {
  Obj* a = At(from);
  Obj* b = At(to);
  if (a == nullptr || b == nullptr) return false;
  return scene_->objGeneration().RuleChecker(*a, *b);
}

void BoardFixture::Step(int frames) { scene_->frames().StepFrames(frames); }

bool BoardFixture::IsStill() const {
  const PlayFlags& flags = scene_->flags();
  if (scene_->dropManager().dropCount > 0 || scene_->removeManager().removeDesCountPool > 0 ||
      flags.skillPlayIng || flags.shufflePlayIng || flags.propsSkillIng) {
    return false;
  }
  const auto& grid = scene_->objGeneration().objArray();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int column = 0; column < grid.columns(); ++column) {
      const Obj* piece = grid.at(row, column);
      // Empty cells are skipped, and a piece in WaitSkillTwoRemove counts as resting.
      if (piece != nullptr && piece->data.objState() != ObjState::None &&
          piece->data.objState() != ObjState::WaitSkillTwoRemove) {
        return false;
      }
    }
  }
  return true;
}

bool BoardFixture::Settle(double maxSeconds) {
  constexpr int kChecks = 6;
  constexpr int kFramesBetweenChecks = sf::kStepsPerSecond / 10;
  const auto frames = static_cast<std::int64_t>(maxSeconds * sf::kStepsPerSecond);
  int stillChecks = 0;
  for (std::int64_t frame = 0; frame < frames; frame += kFramesBetweenChecks) {
    stillChecks = IsStill() ? stillChecks + 1 : 0;
    if (stillChecks >= kChecks) return true;
    Step(kFramesBetweenChecks);
  }
  PrintStillRunning(maxSeconds);
  return false;
}

void BoardFixture::PrintStillRunning(double maxSeconds) {
  fmt::print(stderr, "BoardFixture: the board was not still within {} s; still running:\n",
             maxSeconds);
  for (const std::string& task : scene_->scheduler().DescribeTasks()) {
    fmt::print(stderr, "  scene: {}\n", task);
  }
  for (const std::string& task : app_.app().runScheduler().DescribeTasks()) {
    fmt::print(stderr, "  run: {}\n", task);
  }
}

}  // namespace sweetfall::testing
