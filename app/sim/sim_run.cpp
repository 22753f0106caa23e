/*
 * Runs one level without a window and reports how it went. Context builds the services, the app
 * and the scene, and hooks in two objects of its own: OpeningWatch notes when play opens, and
 * DecidingFlow notes how the level ends. The caller alternates Step with Touch, and AcceptsInput
 * and Decided tell from those notes and the scene's flags what the run can do next. Outcome joins
 * the flow's notes with the live game record.
 */
#include "app/sim/sim_run.h"

#include <string>
#include <string_view>

#include "app/sim/outcome_digest.h"
#include "app/sim/sim_data.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/board/grid_generation.h"
#include "game/level/level_object.h"
#include "game/level/run_state.h"
#include "game/match/board_text.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/play/booster_handoff.h"
#include "game/play/boosters.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/play/panels/level_panels.h"
#include "game/play/panels/lose_buy_step_panel.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall::sim {
namespace {

// The game's analytics event for a level lost to a board that could not be reshuffled.
constexpr std::string_view kLostWithoutShuffleEvent = "败1";

// A fixed moment, so the profile's day and lives are the same for every run.
const sf::LocalDateTime kRunMoment{2026, 1, 1, 12, 0, 0};

// The headless hand-overs, remembering the panel that decides the run and the moves when the
// level was won (the win's move bonus spends the moves left afterwards and counts itself as one
// more move made).
class DecidingFlow final : public EndOfLevelFlow {
 public:
  DecidingFlow(App& app, Offers offers) : app_(app), offers_(offers) {}

  void ShowLoseBuyStepPanel(GameUI& ui) override {
    if (offers_ == Offers::Decline) {
      EndOfLevelFlow::ShowLoseBuyStepPanel(ui);
      return;
    }
    // An offer is taken with coins when they cover the price exactly or better: at a price of 100,
    // a profile with 100 buys and one with 99 takes the advert.
    LoseBuyStepPanel& offer = app_.ui().OpenUI<LoseBuyStepPanel>();
    if (app_.user().DB_Coin() >= offer.coin) {
      offer.ClickBuyStep();
      return;
    }
    // Without a host an advert is always ready; the run watches it to its end at once.
    offer.ClickLookStepAds();
    // The callback that reports a watched advert is made here directly, right after the click that
    // asks for it.
    app_.bridge().VideoAdCallBack();
  }
  void GameWin() override {
    const DataManager& record = app_.state().dataManager;
    // The numbers are copied now because the record goes on changing until ShowWinPanel. Until
    // that call the result stays Unsettled, so the run is not yet decided.
    movesLeftAtWin = record.moveStep();
    movesUsedAtWin = record.alreadyMoveStep;
  }
  void ShowWinPanel(int star) override {
    result = RunResult::Win;
    stars = star;
  }
  void ShowLosePanel() override {
    result = RunResult::Lose;
    // The shuffle loss is tested first, since it can come with moves left or with none; a loss on
    // the last move with no shuffle possible is thus told as NoMoveAfterShuffle.
    if (lostWithoutShuffle) {
      lossReason = LossReason::NoMoveAfterShuffle;
    } else if (app_.state().dataManager.moveStep() == 0) {
      lossReason = LossReason::OutOfMoves;
    } else {
      lossReason = LossReason::Other;
    }
  }
  void clog(std::string_view name, std::string_view /*value*/) override {
    // The flag is never cleared, and ShowLosePanel reads it, so the event has to arrive before the
    // panel call to count.
    if (name == kLostWithoutShuffleEvent) lostWithoutShuffle = true;
  }

  RunResult result = RunResult::Unsettled;
  LossReason lossReason = LossReason::None;
  bool lostWithoutShuffle = false;
  int stars = 0;
  int movesLeftAtWin = 0;
  int movesUsedAtWin = 0;

 private:
  App& app_;
  Offers offers_;
};

// The board camera on a 720 x 1280 screen, as the window shows the board.
sf::View BoardView(GameScene& scene) {
  return sf::View(scene.gridGeneration().geometry().Camera(), sf::ScreenFit{});
}

// The level's boosters, noting when play opens: the first still board, where the level-start
// gifts are placed.
class OpeningWatch final : public BoosterHandoff {
 public:
  // Wraps the real boosters and passes each call on unchanged; SendProp alone leaves a note on the
  // way.
  explicit OpeningWatch(GameScene& scene) : boosters_(scene, scene.root()) {}

  void SendProp() override {
    opened = true;
    boosters_.SendProp();
  }
  bool PropsSkillReadyIng() const override { return boosters_.PropsSkillReadyIng(); }
  bool GloveArmed() const override { return boosters_.GloveArmed(); }
  void PropsTouch(Obj* touched, sf::Vec2 fingerPos) override {
    boosters_.PropsTouch(touched, fingerPos);
  }
  void RefreshPropsSkillAnim() override { boosters_.RefreshPropsSkillAnim(); }

  bool opened = false;

 private:
  Boosters boosters_;
};

}  // namespace

const char* ResultName(RunResult result) {
  switch (result) {
    case RunResult::Win:
      return "win";
    case RunResult::Lose:
      return "lose";
    case RunResult::Unsettled:
      return "unsettled";
  }
  // Reached only by a value outside the enumerators.
  return "unsettled";
}

const char* LossReasonName(LossReason reason) {
  switch (reason) {
    case LossReason::None:
      return "none";
    case LossReason::OutOfMoves:
      return "out_of_moves";
    case LossReason::NoMoveAfterShuffle:
      return "no_move_after_shuffle";
    case LossReason::Other:
      return "other";
  }
  return "other";
}

std::string RunOutcome::ResultText() const {
  if (result != RunResult::Lose) return ResultName(result);
  return std::string(ResultName(result)) + " (" + LossReasonName(lossReason) + ")";
}

// Both sides are made double first, as whole-number division would drop the fraction: 90 frames at
// 60 steps a second are 1.5 seconds. Lead-in frames are not in the count.
double RunOutcome::GameSeconds() const {
  return static_cast<double>(frames) / static_cast<double>(sf::kStepsPerSecond);
}

// The services first; the scene, whose tasks use the rest, is destroyed first.
struct SimRun::Context {
  // The order matters: the level is set before the scene is built from the app, and the flow and
  // boosters are attached before Start, so that neither the opening nor an early end goes
  // unnoticed.
  Context(SimData& shared, int level, std::uint64_t seed, Offers offers, const MyData* files,
          int leadInFrames)
      : clock(kRunMoment),
        audio(shared.clips(), sf::AudioRecord::Dropped),
        app(shared.root(),
            App::Platform{log, prefs, audio, clock, nullptr, files, &shared.tables(),
                          &shared.levels()},
            seed),
        flow(app, offers) {
    // Nobody hears a run either: with the profile's sound effects off, the audio manager plays
    // no one-shot sounds and keeps no players or timers for them.
    app.audio().orMusicEffect(false);
    // Accepting an offer opens LoseBuyStepPanel through the app's UI, so the panels are registered
    // just for such runs.
    if (offers == Offers::Accept) RegisterLevelPanels(app.ui());
    app.state().SetLevel(level);
    scene = std::make_unique<GameScene>(app, seed);
    scene->SetSeen(false);
    boosters = std::make_unique<OpeningWatch>(*scene);
    scene->gameUI().SetEndOfLevelFlow(&flow);
    scene->gameManager().SetBoosters(boosters.get());
    // These frames bypass SimRun::Step, so frame() is still 0 when the level starts while the
    // scene's scheduler has moved on.
    for (int frame = 0; frame < leadInFrames; ++frame) scene->frames().Step();
    scene->gameManager().Start();
  }
  ~Context() { scene.reset(); }

  // Members are built in this order, so the services exist before the app that is given them, and
  // the app before the flow.
  sf::Log log;
  sf::MemoryPrefsStore prefs;
  sf::SettableWallClock clock;
  sf::RecordingAudio audio;
  App app;
  DecidingFlow flow;
  std::unique_ptr<OpeningWatch> boosters;
  std::unique_ptr<GameScene> scene;
};

// ownData_ is declared before context_, so the data is built first and outlives the context that
// uses it.
SimRun::SimRun(const std::filesystem::path& dataRoot, int level, std::uint64_t seed, Offers offers,
               const MyData* files)
    : ownData_(std::make_unique<SimData>(dataRoot)),
      context_(std::make_unique<Context>(*ownData_, level, seed, offers, files, 0)) {}

SimRun::SimRun(SimData& shared, int level, std::uint64_t seed, Offers offers, int leadInFrames)
    : context_(std::make_unique<Context>(shared, level, seed, offers, nullptr, leadInFrames)) {}

// Defined here because Context and SimData are complete types only in this file, and the
// unique_ptrs need that to delete them.
SimRun::~SimRun() = default;

GameScene& SimRun::scene() { return *context_->scene; }
GameUI& SimRun::ui() { return context_->scene->gameUI(); }

void SimRun::Step() {
  context_->scene->frames().Step();
  ++frame_;
  // tookInput_ is kept up only while notes are asked for, which is why NoteStillBoards belongs
  // before the first frame.
  if (!notesStills_) return;
  const bool takesInput = AcceptsInput();
  // Only the change from not taking input to taking it is noted. If input is taken on frames 10 to
  // 12, blocked on 13 to 40 and taken again on 41, the notes are for 10 and 41.
  if (takesInput && !tookInput_) {
    const RunOutcome now = Outcome();
    std::vector<std::string> board = Board();
    // The digest is made before the board is moved into the list.
    std::string digest = OutcomeDigest(board, now);
    stills_.push_back({frame_, now.movesUsed, std::move(digest), std::move(board)});
  }
  tookInput_ = takesInput;
}

bool SimRun::Decided() const { return context_->flow.result != RunResult::Unsettled; }

bool SimRun::AcceptsInput() {
  const PlayFlags& flags = scene().flags();
  // The scene's flags alone do not tell that play has begun, so opened is asked as well; it turns
  // true at SendProp.
  return context_->boosters->opened && !Decided() && !flags.wait && !flags.gamePaused &&
         !flags.skillPlayIng && !flags.shufflePlayIng && !flags.propsSkillIng &&
         flags.skillPlayTwoBombIng == 0 && !ui().isWin && !ui().isPaused;
}

void SimRun::Touch(sf::TouchEvent touch) {
  // The frame kept is the number of steps already made, so a replay must deliver the touch after
  // that many steps and before the next. The position is kept in screen pixels and only the
  // controller gets world coordinates.
  touches_.push_back({frame_, touch});
  scene().gameManager().Touch(touch, BoardView(scene()).ScreenToWorld(touch.position));
}

StillSnapshot SimRun::Snapshot() { return TakeStillSnapshot(scene()); }

void SimRun::Restore(const StillSnapshot& snapshot) { RestoreStillSnapshot(scene(), snapshot); }

// The inverse of the conversion in Touch through the same view, so a touch at this pixel lands on
// the cell.
sf::Vec2 SimRun::ScreenOf(Cell cell) {
  const sf::Vec3 world = CellPosition(scene(), cell.row, cell.column);
  return BoardView(scene()).WorldToScreen({world.x, world.y});
}

std::vector<std::string> SimRun::RunningTasks() {
  std::vector<std::string> lines;
  for (std::string& line : scene().scheduler().DescribeTasks()) lines.push_back("scene: " + line);
  // The app's run scheduler is separate from the scene's, and a task in either may be what a stuck
  // run waits for.
  for (std::string& line : context_->app.runScheduler().DescribeTasks()) {
    lines.push_back("run: " + line);
  }
  return lines;
}

RunOutcome SimRun::Outcome() {
  const DataManager& record = context_->app.state().dataManager;
  RunOutcome outcome;
  outcome.result = context_->flow.result;
  outcome.lossReason = context_->flow.lossReason;
  const bool won = outcome.result == RunResult::Win;
  // If the goal is met after 12 moves with 5 left, a won run reports 12 and 5 however the bonus
  // changes the record. The score is not held back this way: it is the record's value at the time
  // of the call. stillRunning stays empty here.
  outcome.movesUsed = won ? context_->flow.movesUsedAtWin : record.alreadyMoveStep;
  outcome.movesLeft = won ? context_->flow.movesLeftAtWin : record.moveStep();
  outcome.score = record.score;
  outcome.stars = outcome.result == RunResult::Win ? context_->flow.stars : 0;
  outcome.goalLeft = ui().currentTarget().value;
  outcome.frames = frame_;
  return outcome;
}

std::vector<std::string> SimRun::Board() { return BoardRows(scene()); }

}  // namespace sweetfall::sim
