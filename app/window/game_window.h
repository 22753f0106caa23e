#pragma once
// The game in a window: opens the window, the sound, the player's profile and the run context,
// starts the game scene of the selected level and plays it, stepping it in real time and handing
// the touches to the level controller, until the window is closed or the back key is pressed
// (for now: the pause menu and the map will take the back key).

#include <cstdint>
#include <filesystem>
#include <optional>

namespace sweetfall::app {

struct GameWindowOptions {
  std::filesystem::path dataRoot;
  std::filesystem::path profilePath;
  // The level to play; empty: the profile's selected level.
  std::optional<int> level;
  std::uint64_t seed = 1;
  // Stop after this many frames.
  std::optional<std::int64_t> frames;
  // Save a screenshot of the last frame (with `frames`).
  std::optional<std::filesystem::path> screenshot;
  // Print the median and 99th percentile of the logic and draw times on exit.
  bool reportFrameTimes = false;
};

// Runs the window; returns the process exit code. Throws sf::PlatformError when there is no
// display or no renderer, sf::DataError when the data or the level cannot be loaded.
int RunGameWindow(const GameWindowOptions& options);

}  // namespace sweetfall::app
