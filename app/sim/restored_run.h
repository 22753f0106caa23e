#pragma once
// Fresh runs of one level with a still-board snapshot restored into them: each is started, played
// to its opening and given the snapshot there. A snapshot goes back only into the same place of
// the cycle of frame times it was taken in (still_snapshot.h), so a run is started after as many
// lead-in frames as bring its opening there; which lead-in gives which place is learnt from the
// runs made and kept.
//
// Lifetime: the SimData must outlive the object and every run it made. Main thread of its own.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/sim/sim_run.h"
#include "game/play/still_snapshot.h"

namespace sweetfall::sim {

class SimData;

class RestoredRuns {
 public:
  // Runs of `level` with `seed` answering offers as `offers`; an opening that does not settle
  // within `maxFrames` is a std::runtime_error.
  RestoredRuns(SimData& data, int level, std::uint64_t seed, Offers offers, std::int64_t maxFrames);

  // A fresh run on the frame its play opened, holding `snapshot` (of this level).
  std::unique_ptr<SimRun> Restore(const StillSnapshot& snapshot);

 private:
  // A fresh run after `leadIn` frames, stepped to its opening; notes the place it opens in.
  std::unique_ptr<SimRun> Opened(int leadIn);

  SimData& data_;
  int level_;
  std::uint64_t seed_;
  Offers offers_;
  std::int64_t maxFrames_;
  std::array<std::optional<int>, kFrameCycle> phaseOfLeadIn_;
};

}  // namespace sweetfall::sim
