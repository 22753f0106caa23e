#pragma once
// The game in a window: opens the window, the sound, the player's profile, the desktop host and
// the run context, and runs the game from the start screen (or straight into a level: the
// first runs of the app, or --level; or straight onto the map, --map or --fling-map) through the
// map and the levels, stepping the scene on screen in real time. Touches go to the advert card,
// then to the panels, then to the scene; the back key goes to the window manager. It ends when the
// window is closed or the player quits.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/sim/timed_touch.h"

namespace sweetfall::app {

struct GameWindowOptions {
  std::filesystem::path dataRoot;
  std::filesystem::path profilePath;
  // The level to open at once; empty: the start screen (or the bridge's first-run level).
  std::optional<int> level;
  // Open the level map at once instead of the start screen.
  bool map = false;
  // The store's `inmap` setting: every way out of a level above level 2 goes back to the map.
  bool inmap = false;
  std::uint64_t seed = 1;
  // Stop after this many frames.
  std::optional<std::int64_t> frames;
  // Save a screenshot of the last frame (with `frames`).
  std::optional<std::filesystem::path> screenshot;
  // Print the median and 99th percentile of the logic and draw times on exit.
  bool reportFrameTimes = false;
  // Open the map and fling it up across this many levels with a scripted finger, then exit
  // (map_fling.h).
  std::optional<int> flingMapLevels;
  // Play the touches of a recorded run on the frames they were recorded on and exit after its
  // frame count (replay_finger.h); `level` and `seed` are the run's.
  struct Replayed {
    std::vector<sim::TimedTouch> touches;
    std::int64_t frames = 0;
  };
  std::optional<Replayed> replay;
};

// Runs the window; returns the process exit code. Throws sf::PlatformError when there is no
// display or no renderer, sf::DataError when the data or the level cannot be loaded.
int RunGameWindow(const GameWindowOptions& options);

}  // namespace sweetfall::app
