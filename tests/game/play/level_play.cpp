/*
 * Plays a level for the tests by building a fresh game scene per attempt, stepping its frame loop
 * and feeding touches to the level controller. The app outlives the attempts, so the run's loss
 * counts carry over, while StartAttempt replaces the scene and empties the recorded calls. The
 * scene uses the flow and the boosters held beside it, which record what the level hands over and
 * tell Open that play has begun. StartAttempt must come first, because stepping, touching and
 * looking up pieces all dereference the scene.
 */
#include "tests/game/play/level_play.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"
#include "game/board/grid_generation.h"
#include "game/match/drop_manager.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/play/fly_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"

namespace sweetfall::testing {

// --- RecordingFlow ---

void RecordingFlow::ShowLoseBuyStepPanel(GameUI& ui) {
  calls.push_back("LoseBuyStep");
  // Only this hand-over goes on to the base class, which answers the offer; the others end with
  // the record.
  EndOfLevelFlow::ShowLoseBuyStepPanel(ui);
}
void RecordingFlow::ShowWinPanel(int star) { calls.push_back(fmt::format("WinPanel({})", star)); }
void RecordingFlow::ShowLosePanel() { calls.push_back("LosePanel"); }
void RecordingFlow::ShowExitPanel() { calls.push_back("ExitPanel"); }
void RecordingFlow::ShowPlayPanel(int level) {
  calls.push_back(fmt::format("PlayPanel({})", level));
}
void RecordingFlow::EnterGame() { calls.push_back("EnterGame"); }
void RecordingFlow::GameWin() { calls.push_back("GameWin"); }
void RecordingFlow::GameLose() { calls.push_back("GameLose"); }
void RecordingFlow::clog(std::string_view name, std::string_view value) {
  calls.push_back(fmt::format("clog({},{})", name, value));
}
void RecordingFlow::ShowRewardVideo(std::string_view placement) {
  calls.push_back(fmt::format("RewardVideo({})", placement));
}
void RecordingFlow::ShowInterstitialAd(std::string_view placement) {
  calls.push_back(fmt::format("Interstitial({})", placement));
}
void RecordingFlow::LoadMapScene() { calls.push_back("LoadMapScene"); }

int RecordingFlow::Count(const std::string& call) const {
  // Compares whole texts, so "WinPanel" does not count a recorded "WinPanel(2)".
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// --- LevelPlay ---

LevelPlay::LevelPlay(const LevelSource& level, std::uint64_t seed, int levelNumber)
    : app_(seed), seed_(seed) {
  UseLevel(levelNumber, level);
}

LevelPlay::~LevelPlay() { EndAttempt(); }

void LevelPlay::UseLevel(int levelNumber, const LevelSource& level) {
  app_.UseLevel(levelNumber, level);
}

void LevelPlay::EndAttempt() { scene_.reset(); }

void LevelPlay::StartAttempt() {
  EndAttempt();
  flow_.calls.clear();
  // Open waits for this count to rise above 0, so a value left from the last attempt would end its
  // wait at once.
  boosters_.sendProps = 0;
  scene_ = std::make_unique<GameScene>(app_.app(), seed_);
  // The flow and the boosters are attached before Start, so the set-up it begins already finds
  // them.
  scene_->gameUI().SetEndOfLevelFlow(&flow_);
  GameManager& game = scene_->gameManager();
  game.SetBoosters(&boosters_);
  game.Start();
}

GameManager& LevelPlay::controller() { return scene_->gameManager(); }
GameUI& LevelPlay::ui() { return scene_->gameUI(); }
FlyGeneration& LevelPlay::flights() { return scene_->flyGeneration(); }
SkillManager& LevelPlay::specials() { return scene_->skillManager(); }

void LevelPlay::Step(int frames) { scene_->frames().StepFrames(frames); }

bool LevelPlay::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  return scene_->frames().StepUntil(done,
                                    static_cast<std::int64_t>(maxSeconds * sf::kStepsPerSecond));
}

bool LevelPlay::Open(double maxSeconds) {
  return StepUntil([this] { return boosters_.sendProps > 0; }, maxSeconds);
}

bool LevelPlay::SettleMove(double maxSeconds) {
  // Holds at once when no move is being waited for, so call it after the touch that starts one.
  return StepUntil([this] { return !flags().wait; }, maxSeconds);
}

sf::View LevelPlay::View() const {
  const sf::Camera2D camera = scene_->gridGeneration().geometry().Camera();
  return sf::View(camera, sf::ScreenFit{});
}

sf::Vec2 LevelPlay::ScreenOf(Cell cell) const {
  const sf::Vec3 world = CellPosition(*scene_, cell.row, cell.column);
  return View().WorldToScreen({world.x, world.y});
}

void LevelPlay::Touch(sf::TouchPhase phase, sf::Vec2 screen) {
  // The controller is called directly and the scene's buttons are not asked first.
  controller().Touch({phase, screen, sf::kMouseTouchId}, View().ScreenToWorld(screen));
  Step();
}

void LevelPlay::Drag(Cell from, Cell to, float pixels) {
  // The distance is per cell of difference: with 60 pixels, {1, 2} to {1, 3} ends 60 to the right,
  // and {0, 0} to {1, 0} ends at a y smaller by 60.
  const sf::Vec2 start = ScreenOf(from);
  // Screen pixels grow downward while rows grow upward.
  const sf::Vec2 end{start.x + static_cast<float>(to.column - from.column) * pixels,
                     start.y - static_cast<float>(to.row - from.row) * pixels};
  Touch(sf::TouchPhase::Began, start);
  Touch(sf::TouchPhase::Moved, end);
  Touch(sf::TouchPhase::Ended, end);
}

Obj* LevelPlay::At(Cell cell) const {
  return scene_->objGeneration().GetObj(cell.row, cell.column);
}

}  // namespace sweetfall::testing
