#pragma once
// Driving a SimRun: a drag the way a finger makes it, a bot playing until the level is decided,
// and a recorded list of touches played back frame for frame.

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"
#include "game/level/cell.h"

namespace sf {
class Random;
}

namespace sweetfall::sim {

class Bot;

// Drags this far (screen pixels) toward the neighbour, in this many moves.
inline constexpr float kDragPixels = 60.0f;
inline constexpr int kDragMoves = 3;
// A run that is not decided within this many frames (20 minutes of game time) is unsettled.
inline constexpr std::int64_t kDefaultMaxFrames = 20LL * 60 * 60;

// Presses at the piece of `from`, moves toward `to` over kDragMoves frames and lifts: one frame
// per touch.
void Drag(SimRun& run, Cell from, Cell to);

// Steps until the controller takes input or the level is decided; false at the frame cap.
bool StepUntilInput(SimRun& run, std::int64_t maxFrames);

// The bot plays whenever the controller takes input, until the level is decided or the frame
// cap; its choices draw from `random`. An undecided outcome lists the tasks still running.
RunOutcome PlayBot(SimRun& run, Bot& bot, sf::Random& random, std::int64_t maxFrames);

// Delivers each touch on its frame and steps, until the level is decided or `maxFrames`.
RunOutcome PlayTouches(SimRun& run, const std::vector<TimedTouch>& touches, std::int64_t maxFrames);

// Writes `headline` (what did not happen within the frame cap) to stderr, then the tasks still
// running, one a line.
void PrintStillRunning(const std::string& headline, const std::vector<std::string>& tasks);

}  // namespace sweetfall::sim
