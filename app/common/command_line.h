#pragma once
// Checks of the command-line values the executables share, so every tool takes and refuses them
// alike: a seed is a whole number from 0 to 2^64-1 (a sign is refused rather than wrapped
// around), a frame count lies between 1 and a day of game time, and a level range is "A-B" or
// "A" from level 1.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace sweetfall::app {

// 24 hours of game time at 60 frames a second.
inline constexpr std::int64_t kMostFrames = 24LL * 60 * 60 * 60;

// For `->check(...)` on a --seed option.
CLI::Validator SeedValue();
// For `->check(...)` on an option counting frames: 1 to kMostFrames.
CLI::Validator FrameCount();

// "A-B" or "A" as a level range; std::invalid_argument naming `option` when it is neither or
// A > B.
void ParseLevelRange(const std::string& option, const std::string& text, int& first, int& last);

}  // namespace sweetfall::app
