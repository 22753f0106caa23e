/*
 * Moves a run forward one frame at a time, feeding it touches from a bot's choices or from a
 * recorded list. A bot's swap goes through Drag, so it reaches the game as touches, just as a
 * recorded one does. The loops stop once the level is decided or the frame cap is reached.
 */
#include "app/sim/drive.h"

#include <fmt/core.h>

#include "app/sim/bots.h"
#include "engine/core/random.h"

namespace sweetfall::sim {

void Drag(SimRun& run, Cell from, Cell to) {
  const sf::Vec2 start = run.ScreenOf(from);
  // Screen pixels grow downward while rows grow upward.
  const sf::Vec2 direction{static_cast<float>(to.column - from.column),
                           -static_cast<float>(to.row - from.row)};
  run.Touch({sf::TouchPhase::Began, start, sf::kMouseTouchId});
  run.Step();
  sf::Vec2 at = start;
  for (int move = 1; move <= kDragMoves; ++move) {
    // The three moves land 20, 40 and 60 pixels from the start.
    const float distance = kDragPixels * static_cast<float>(move) / kDragMoves;
    at = {start.x + direction.x * distance, start.y + direction.y * distance};
    run.Touch({sf::TouchPhase::Moved, at, sf::kMouseTouchId});
    run.Step();
  }
  run.Touch({sf::TouchPhase::Ended, at, sf::kMouseTouchId});
  run.Step();
}

bool StepUntilInput(SimRun& run, std::int64_t maxFrames) {
  while (!run.Decided() && !run.AcceptsInput()) {
    if (run.frame() >= maxFrames) return false;
    run.Step();
  }
  return true;
}

// The cap is checked between drags and not within one, so a run can end a few frames past it.
RunOutcome PlayBot(SimRun& run, Bot& bot, sf::Random& random, std::int64_t maxFrames) {
  while (!run.Decided() && run.frame() < maxFrames) {
    if (!run.AcceptsInput()) {
      run.Step();
      continue;
    }
    const std::optional<Swap> swap = bot.Choose(run.scene(), random);
    if (swap) {
      Drag(run, swap->from, swap->to);
    } else {
      // Without a swap the frames must still advance, or the loop would never reach the cap.
      run.Step();
    }
  }
  RunOutcome outcome = run.Outcome();
  if (!run.Decided()) outcome.stillRunning = run.RunningTasks();
  return outcome;
}

RunOutcome PlayTouches(SimRun& run, const std::vector<TimedTouch>& touches,
                       std::int64_t maxFrames) {
  std::size_t next = 0;
  while (!run.Decided() && run.frame() < maxFrames) {
    // Expects touches sorted by frame; several on one frame are all delivered before the step.
    while (next < touches.size() && touches[next].frame <= run.frame()) {
      run.Touch(touches[next].touch);
      ++next;
    }
    run.Step();
  }
  return run.Outcome();
}

void PrintStillRunning(const std::string& headline, const std::vector<std::string>& tasks) {
  fmt::print(stderr, "sweetfall-sim: {}; still running:\n", headline);
  for (const std::string& task : tasks) fmt::print(stderr, "  {}\n", task);
}

}  // namespace sweetfall::sim
