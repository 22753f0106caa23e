#pragma once
// Where the executables find the shipped data: an explicit folder when the user gives one,
// otherwise ../share/sweetfall/data beside the executable's own folder, which is the same in the
// build tree and in an installed prefix, so the game starts from any working directory.

#include <filesystem>
#include <optional>

namespace sweetfall::app {

// The folder of the running executable (resolved through /proc/self/exe).
std::filesystem::path ExecutableDir();

// Returns `requested` when given, else the data folder beside the executable. Throws
// sf::DataError naming the folder when it does not hold a table folder.
std::filesystem::path ResolveDataRoot(const std::optional<std::filesystem::path>& requested);

}  // namespace sweetfall::app
