#pragma once
// Game time is counted in integer ticks of one microsecond, never in accumulated floats, so a
// wait of 0.3 s means the same after an hour of play as at the start.

#include <cmath>
#include <cstdint>

namespace sf {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 1'000'000;
inline constexpr int kStepsPerSecond = 60;

// Game time after `frame` fixed steps of 1/60 s, computed from the frame count so that rounding
// never accumulates.
constexpr Ticks TimeAtFrame(std::int64_t frame) {
  return frame * kTicksPerSecond / kStepsPerSecond;
}

inline Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

constexpr double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace sf
