#pragma once
// One headless play of a level: its own run context over in-memory services (profile, silent
// recording audio, a clock fixed at one moment so every run sees the same day), and one game
// scene (its own controller, goal display, goal icons, specials and boosters), started
// the way the game starts a level. Nothing is shared between two SimRuns, so runs may go on
// threads side by side.
//
// Input goes only through the controller's touch entry, in screen pixels of a 720 x 1280 screen
// seen through the board camera. Every touch delivered is kept with the frame it was delivered
// on, so a run can be recorded and replayed. The end-of-level hand-overs are the headless ones;
// the run is decided when the win or the lose panel would open. The extra-moves offer is
// declined, or (Offers::Accept) taken through the game's own offer panel: for coins while the
// profile has enough, otherwise for an advert, which a run watches to its end at once.
//
// The sound record is dropped: nothing reads it; the profile's sound effects are off, as nobody
// hears them. Nobody sees the scene either, so it leaves out
// the animations that only show (GameScene::seen). Tables and clip files come from a SimData,
// which several runs may share.
//
// Lifetime: the data folder must outlive the SimRun; everything else is owned here. Main thread
// of its own only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/still_board.h"
#include "app/sim/timed_touch.h"
#include "engine/input/touch_event.h"
#include "engine/render/view.h"
#include "game/level/cell.h"
#include "game/play/still_snapshot.h"

namespace sweetfall {
class MyData;
class GameScene;
class GameUI;
}  // namespace sweetfall

namespace sweetfall::sim {

class SimData;

enum class RunResult { Win, Lose, Unsettled };
const char* ResultName(RunResult result);

// Why a lost run was lost: its moves ran out, or a move left a board that no reshuffle could
// give a move (the level then ends with moves left), or anything else.
enum class LossReason { None, OutOfMoves, NoMoveAfterShuffle, Other };
const char* LossReasonName(LossReason reason);

// How a run answers the extra-moves offer.
enum class Offers { Decline, Accept };

// The state of a run when it ended.
struct RunOutcome {
  RunResult result = RunResult::Unsettled;
  LossReason lossReason = LossReason::None;  // for a lost run
  // When the level was decided; for a win, when its goal was met, as the player saw them then
  // (the win's move bonus spends the moves left afterwards).
  int movesUsed = 0;
  int movesLeft = 0;
  int score = 0;
  int stars = 0;
  int goalLeft = 0;
  std::int64_t frames = 0;
  // For a run stopped undecided at its frame cap: what each task still waits for.
  std::vector<std::string> stillRunning;
  double GameSeconds() const;
  // The result as a word, a loss with its reason: "win", "lose (out_of_moves)".
  std::string ResultText() const;
};

class SimRun {
 public:
  // Loads level `level` of the data folder `dataRoot` with `seed` and starts its scene. Throws
  // sf::DataError when the data or the level cannot be loaded. `files`, when given, reads the
  // data files instead of the folder (and must outlive the SimRun).
  SimRun(const std::filesystem::path& dataRoot, int level, std::uint64_t seed,
         Offers offers = Offers::Decline, const MyData* files = nullptr);
  // The same over data shared with other runs (see sim_data.h); `shared` must outlive the run.
  // `leadInFrames` frames pass before the level starts, which moves every later frame of the run
  // along the cycle of frame times (a snapshot is restored only in its own place of it).
  SimRun(SimData& shared, int level, std::uint64_t seed, Offers offers = Offers::Decline,
         int leadInFrames = 0);
  ~SimRun();
  SimRun(const SimRun&) = delete;
  SimRun& operator=(const SimRun&) = delete;

  GameScene& scene();
  GameUI& ui();

  // One frame; notes the board when it has come to stand still (see stills()), once asked to.
  void Step();
  std::int64_t frame() const { return frame_; }
  // The win or lose panel would have opened.
  bool Decided() const;
  // The controller takes a new drag now: play is open, no move resolves, nothing plays.
  bool AcceptsInput();

  // Delivers one touch to the controller (without stepping) and keeps it in touches().
  void Touch(sf::TouchEvent touch);
  const std::vector<TimedTouch>& touches() const { return touches_; }
  // The board each time the controller came to take input again after a frame in which it did
  // not: the level's opening and the end of every move. Empty unless NoteStillBoards was called
  // before the first frame: writing out every still board is for replays, not for bots.
  const std::vector<StillBoard>& stills() const { return stills_; }
  void NoteStillBoards() { notesStills_ = true; }

  // The still board now, on the frame play opened (see still_snapshot.h), and putting one back
  // into this run on the frame its own play opened, before any move.
  StillSnapshot Snapshot();
  void Restore(const StillSnapshot& snapshot);

  // The screen pixel of a cell's centre.
  sf::Vec2 ScreenOf(Cell cell);

  RunOutcome Outcome();
  // One line per task still running, the scene's ("scene: ...") and the run's ("run: ..."), as
  // sf::Scheduler::DescribeTasks words them.
  std::vector<std::string> RunningTasks();
  // The final board as text rows (top row first, see BoardRows).
  std::vector<std::string> Board();

 private:
  struct Context;
  std::unique_ptr<SimData> ownData_;  // when no SimData was given
  std::unique_ptr<Context> context_;
  std::int64_t frame_ = 0;
  std::vector<TimedTouch> touches_;
  std::vector<StillBoard> stills_;
  bool notesStills_ = false;
  bool tookInput_ = false;
};

}  // namespace sweetfall::sim
