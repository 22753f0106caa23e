// The still-board snapshot on a shipped level with blockers (level 12), on the board after a few
// greedy moves: taking one, restoring it into a fresh run at its opening, and bringing a fresh
// run to its opening, which every restore needs first.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/sim/bots.h"
#include "app/sim/drive.h"
#include "app/sim/restored_run.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "engine/core/random.h"

namespace {

using sweetfall::sim::SimData;
using sweetfall::sim::SimRun;

constexpr int kLevel = 12;
constexpr std::uint64_t kSeed = 1;
constexpr int kMovesBefore = 5;
constexpr std::int64_t kMaxFrames = 20'000;

SimData& Data() {
  static SimData data(SWEETFALL_DATA_DIR);
  return data;
}

// A run of the level standing still after a few greedy moves.
std::unique_ptr<SimRun> PlayedRun() {
  auto run = std::make_unique<SimRun>(Data(), kLevel, kSeed);
  sweetfall::sim::StepUntilInput(*run, kMaxFrames);
  const std::unique_ptr<sweetfall::sim::Bot> bot = sweetfall::sim::MakeBot("greedy");
  sf::Random random(kSeed);
  for (int move = 0; move < kMovesBefore; ++move) {
    const auto swap = bot->Choose(run->scene(), random);
    if (!swap) break;
    sweetfall::sim::Drag(*run, swap->from, swap->to);
    sweetfall::sim::StepUntilInput(*run, kMaxFrames);
  }
  return run;
}

void BM_TakeSnapshot(benchmark::State& state) {
  const std::unique_ptr<SimRun> run = PlayedRun();
  for (auto _ : state) benchmark::DoNotOptimize(run->Snapshot());
}
BENCHMARK(BM_TakeSnapshot)->Unit(benchmark::kMicrosecond);

void BM_RestoreSnapshot(benchmark::State& state) {
  const sweetfall::StillSnapshot snapshot = PlayedRun()->Snapshot();
  sweetfall::sim::RestoredRuns fresh(Data(), kLevel, kSeed, sweetfall::sim::Offers::Decline,
                                     kMaxFrames);
  for (auto _ : state) benchmark::DoNotOptimize(fresh.Restore(snapshot));
}
BENCHMARK(BM_RestoreSnapshot)->Unit(benchmark::kMillisecond);

void BM_OpenFreshRun(benchmark::State& state) {
  for (auto _ : state) {
    SimRun run(Data(), kLevel, kSeed);
    sweetfall::sim::StepUntilInput(run, kMaxFrames);
  }
}
BENCHMARK(BM_OpenFreshRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
