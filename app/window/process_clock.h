#pragma once
// How long ago the process started, for the window's start-up report. Linux gives the start in
// clock ticks since boot (10 ms on these machines), so the figure is that coarse; it includes
// loading the program and its libraries, which a clock started in main() would miss.

#include <optional>

#include "engine/core/game_time.h"

namespace sweetfall::app {

// Microseconds since the process started, or nothing where /proc cannot say.
std::optional<sf::Ticks> SinceProcessStart();

}  // namespace sweetfall::app
