#pragma once
// Which levels a data folder can play, checked before any run starts, so that a range that
// reaches past what ships is refused at once instead of after the runs before it.

#include <filesystem>

namespace sweetfall::sim {

// Throws std::invalid_argument naming the first level from `first` to `last` whose level file
// (the one the game loads for that number) is not in the data folder, and the levels it has.
void CheckLevelsShipped(const std::filesystem::path& dataRoot, int first, int last);

}  // namespace sweetfall::sim
