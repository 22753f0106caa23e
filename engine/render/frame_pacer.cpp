/*
 * Counts real time in units so fine that a tick and a step are both whole numbers of them, so
 * integer division yields the steps due and an exact remainder.
 */
#include "engine/render/frame_pacer.h"

#include <algorithm>
#include <stdexcept>

namespace sf {
namespace {

constexpr std::int64_t kUnitsPerStep = kTicksPerSecond;
constexpr std::int64_t kUnitsPerTick = kStepsPerSecond;

}  // namespace

FramePacer::FramePacer(int maxStepsPerTick) : maxSteps_(maxStepsPerTick) {
  if (maxSteps_ <= 0) throw std::invalid_argument("FramePacer: at least one step per tick");
}

int FramePacer::Advance(Ticks elapsed) {
  if (elapsed > 0) {
    // Past the cap the exact amount does not matter; clamping keeps the product in range.
    const std::int64_t capUnits = kUnitsPerStep * (maxSteps_ + 1);
    pending_ =
        std::min(pending_ + std::min<std::int64_t>(elapsed, capUnits) * kUnitsPerTick, capUnits);
  }
  const std::int64_t due = pending_ / kUnitsPerStep;
  if (due > maxSteps_) {
    pending_ %= kUnitsPerStep;
    return maxSteps_;
  }
  pending_ -= due * kUnitsPerStep;
  return static_cast<int>(due);
}

Ticks FramePacer::untilNextStep() const {
  const std::int64_t missing = kUnitsPerStep - pending_;
  // Rounded up so that waiting this long reaches the step: with nothing pending, 1,000,000 units
  // at 60 a tick give 16,667 ticks.
  return (missing + kUnitsPerTick - 1) / kUnitsPerTick;
}

}  // namespace sf
