#pragma once
// The features a loaded level holds, by name ("holes", "portals", "dome", "ice", "C4", ...),
// read from its layers, for the balance report's tables.

#include <string>
#include <vector>

namespace sweetfall {
class LevelManager;
}

namespace sweetfall::sim {

// Sorted names, each once.
std::vector<std::string> LevelFeatures(const LevelManager& level);

}  // namespace sweetfall::sim
