#pragma once
// The bot's own random source for a run: seeded from the run's seed but a stream apart from the
// scene's, so the bot's choices do not shift the board's draws and a run is the same every time.

#include <cstdint>

#include "engine/core/random.h"

namespace sweetfall::sim {

inline sf::Random BotRandom(std::uint64_t runSeed) {
  return sf::Random(runSeed ^ 0x9e3779b97f4a7c15ull);
}

}  // namespace sweetfall::sim
