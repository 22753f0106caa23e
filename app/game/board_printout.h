#pragma once
// Prints a loaded level as text: its values, then each layer that holds anything, top row
// first, as the level file lists it.

#include <cstdio>

namespace sweetfall {
class LevelManager;
class RunState;
}  // namespace sweetfall

namespace sweetfall::app {

void PrintLevel(const LevelManager& level, const RunState& run, std::FILE* out);

}  // namespace sweetfall::app
