#pragma once
// The digest that tells whether two runs came to the same state.

#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace sweetfall::sim {

// Sixteen hex digits (FNV-1a, 64 bits) over the board rows, the score, the moves left, the goal
// count and the result.
std::string OutcomeDigest(const std::vector<std::string>& board, const RunOutcome& outcome);

}  // namespace sweetfall::sim
