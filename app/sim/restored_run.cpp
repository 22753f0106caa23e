/*
 * Makes runs of one level and puts a still-board snapshot into them, choosing how many lead-in
 * frames to start with by trial. Restore asks Opened for a run, and Opened notes in phaseOfLeadIn_
 * the phase that lead-in led to, so later calls can go straight to a fitting one.
 */
#include "app/sim/restored_run.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/sim/drive.h"
#include "engine/core/scheduler.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {

RestoredRuns::RestoredRuns(SimData& data, int level, std::uint64_t seed, Offers offers,
                           std::int64_t maxFrames)
    : data_(data), level_(level), seed_(seed), offers_(offers), maxFrames_(maxFrames) {}

std::unique_ptr<SimRun> RestoredRuns::Opened(int leadIn) {
  auto run = std::make_unique<SimRun>(data_, level_, seed_, offers_, leadIn);
  if (!StepUntilInput(*run, maxFrames_) || run->Decided()) {
    throw std::runtime_error(fmt::format("level {} with seed {} does not open within {} frames",
                                         level_, seed_, maxFrames_));
  }
  phaseOfLeadIn_[static_cast<std::size_t>(leadIn)] =
      static_cast<int>(run->scene().scheduler().Frame() % kFrameCycle);
  return run;
}

std::unique_ptr<SimRun> RestoredRuns::Restore(const StillSnapshot& snapshot) {
  // The lead-in known to open in the snapshot's place first, then those not tried yet.
  for (const bool known : {true, false}) {
    for (int leadIn = 0; leadIn < kFrameCycle; ++leadIn) {
      const std::optional<int>& phase = phaseOfLeadIn_[static_cast<std::size_t>(leadIn)];
      // The first pass takes only lead-ins noted with the wanted phase, the second only those
      // without a note.
      if (known != phase.has_value() || (known && *phase != snapshot.framePhase)) continue;
      std::unique_ptr<SimRun> run = Opened(leadIn);
      // A run that opened in another phase is dropped, but its note stays and spares a later
      // trial.
      if (phaseOfLeadIn_[static_cast<std::size_t>(leadIn)] != snapshot.framePhase) continue;
      run->Restore(snapshot);
      return run;
    }
  }
  throw std::runtime_error(fmt::format("no lead-in opens level {} in frame phase {} of {}", level_,
                                       snapshot.framePhase, kFrameCycle));
}

}  // namespace sweetfall::sim
