// Costs of the task scheduler on the frame loop's steps.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/scheduler.h"

namespace {

sf::Task EveryFrame(sf::Scheduler& sched, std::int64_t* resumes) {
  for (;;) {
    co_await sched.NextFrame();
    ++*resumes;
  }
}

// One task waiting for the next frame: the cost of one frame's resume and new wait.
void BM_ResumeNextFrame(benchmark::State& state) {
  sf::Scheduler sched;
  std::int64_t resumes = 0;
  sched.Start(EveryFrame(sched, &resumes));
  for (auto _ : state) {
    sched.AdvanceFrame();
    sched.RunDue();
  }
  benchmark::DoNotOptimize(resumes);
  state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeNextFrame);

sf::Task EverySoOften(sf::Scheduler& sched, double seconds, std::int64_t* resumes) {
  for (;;) {
    co_await sched.Seconds(seconds);
    ++*resumes;
  }
}

// 1000 tasks waiting between 0.05 s and 1 s, stepped frame by frame: mostly waits checked and
// left waiting, about 60 resumes a frame.
void BM_ThousandTasksWaitingSeconds(benchmark::State& state) {
  sf::Scheduler sched;
  std::int64_t resumes = 0;
  for (int i = 0; i < 1000; ++i) {
    const double seconds = 0.05 + 0.95 * (i % 20) / 19.0;
    sched.Start(EverySoOften(sched, seconds, &resumes));
  }
  for (auto _ : state) {
    sched.AdvanceFrame();
    sched.RunDue();
    sched.RunEndOfFrame();
  }
  benchmark::DoNotOptimize(resumes);
  state.counters["resumes/frame"] =
      benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ThousandTasksWaitingSeconds);

sf::Task WaitOneFrame(sf::Scheduler& sched) { co_await sched.NextFrame(); }

sf::Task ShortLived(sf::Scheduler& sched) { co_await WaitOneFrame(sched).Named("WaitOneFrame"); }

// A named task started, awaiting a named child for one frame, and ended: what the game pays for
// each landing check or removal effect it starts.
void BM_StartNamedShortTask(benchmark::State& state) {
  sf::Scheduler sched;
  for (auto _ : state) {
    sched.Start(ShortLived(sched).Named("ShortLived"));
    sched.AdvanceFrame();
    sched.RunDue();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartNamedShortTask);

}  // namespace

BENCHMARK_MAIN();
