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
// The sound record is dropped: nothing reads it. Tables and clip files come from a SimData, which
// several runs may share.
//
// Lifetime: the data folder must outlive the SimRun; everything else is owned here. Main thread
// of its own only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/touch_event.h"
#include "engine/render/view.h"
#include "game/level/cell.h"

namespace sweetfall {
class GameScene;
class GameUI;
}  // namespace sweetfall

namespace sweetfall::sim {

class SimData;

enum class RunResult { Win, Lose, Unsettled };
const char* ResultName(RunResult result);

// How a run answers the extra-moves offer.
enum class Offers { Decline, Accept };

// A touch and the frame (counted from the scene start) it was delivered on.
struct TimedTouch {
  std::int64_t frame = 0;
  sf::TouchEvent touch;
  friend bool operator==(const TimedTouch&, const TimedTouch&) = default;
};

// The state of a run when it ended.
struct RunOutcome {
  RunResult result = RunResult::Unsettled;
  int movesUsed = 0;
  int movesLeft = 0;  // when the level was decided; for a win, when its goal was met
  int score = 0;
  int stars = 0;
  int goalLeft = 0;
  std::int64_t frames = 0;
  // For a run stopped undecided at its frame cap: what each task still waits for.
  std::vector<std::string> stillRunning;
  double GameSeconds() const;
};

class SimRun {
 public:
  // Loads level `level` of the data folder `dataRoot` with `seed` and starts its scene. Throws
  // sf::DataError when the data or the level cannot be loaded.
  SimRun(const std::filesystem::path& dataRoot, int level, std::uint64_t seed,
         Offers offers = Offers::Decline);
  // The same over data shared with other runs (see sim_data.h); `shared` must outlive the run.
  SimRun(SimData& shared, int level, std::uint64_t seed, Offers offers = Offers::Decline);
  ~SimRun();
  SimRun(const SimRun&) = delete;
  SimRun& operator=(const SimRun&) = delete;

  GameScene& scene();
  GameUI& ui();

  // One frame.
  void Step();
  std::int64_t frame() const { return frame_; }
  // The win or lose panel would have opened.
  bool Decided() const;
  // The controller takes a new drag now: play is open, no move resolves, nothing plays.
  bool AcceptsInput();

  // Delivers one touch to the controller (without stepping) and keeps it in touches().
  void Touch(sf::TouchEvent touch);
  const std::vector<TimedTouch>& touches() const { return touches_; }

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
};

}  // namespace sweetfall::sim
