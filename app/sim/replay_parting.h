#pragma once
// Where a replayed run parted from its recording: the first still board at which the two differ,
// told as the move and frame it came at, with both boards side by side.

#include <optional>
#include <string>
#include <vector>

#include "app/sim/still_board.h"

namespace sweetfall::sim {

struct Parting {
  std::optional<StillBoard> recorded;  // none: the recording ends its still boards before this
  std::optional<StillBoard> played;    // none: the replay did not come to stand still again
};

// The first place where the two lists differ in frame, moves made or digest; none when they
// agree from start to end.
std::optional<Parting> FirstParting(const std::vector<StillBoard>& recorded,
                                    const std::vector<StillBoard>& played);

// Lines for the developer: when each side stood still, and the recorded and the played board.
std::string DescribeParting(const Parting& parting);

}  // namespace sweetfall::sim
