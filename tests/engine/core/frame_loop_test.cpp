/*
 * Pins down what one step of the frame loop does and in which order: input, per-frame callbacks,
 * due tasks, advance callbacks, drawing, end-of-frame tasks, end-frame callbacks. The callbacks
 * and a coroutine task write to a shared trace or counter, which is compared after stepping.
 * Callbacks added or removed mid-frame, stepping up to a condition and exceptions from tasks are
 * covered as well.
 */
#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sf {
namespace {

using Trace = std::vector<std::string>;

Task FrameStepsOfTasks(Scheduler& sched, Trace* trace) {
  co_await sched.NextFrame();
  trace->push_back("task due");
  co_await sched.EndOfFrame();
  trace->push_back("task end of frame");
}

TEST(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
  Scheduler sched;
  FrameLoop loop(sched);
  Trace trace;
  loop.SetInputStep([&] { trace.push_back("input at " + std::to_string(sched.Now())); });
  loop.AddPerFrame([&] { trace.push_back("per-frame 1"); });
  loop.AddPerFrame([&] { trace.push_back("per-frame 2"); });
  loop.AddAdvance([&](Ticks delta) { trace.push_back("advance " + std::to_string(delta)); });
  loop.SetDrawStep([&] { trace.push_back("draw"); });
  loop.AddEndFrame([&] { trace.push_back("end frame"); });
  sched.Start(FrameStepsOfTasks(sched, &trace));

  loop.Step();
  EXPECT_EQ(trace, (Trace{"input at 16666", "per-frame 1", "per-frame 2", "task due",
                          "advance 16666", "draw", "task end of frame", "end frame"}));
  EXPECT_EQ(sched.Frame(), 1);

  // A null draw step switches drawing off. The task's two lines are missing from the second trace
  // as well, because it finished in frame 1.
  loop.SetDrawStep(nullptr);
  trace.clear();
  loop.Step();
  // Each delta is the difference of two rounded frame times: 33333 - 16666 = 16667, one tick more
  // than in frame 1.
  EXPECT_EQ(trace,
            (Trace{"input at 33333", "per-frame 1", "per-frame 2", "advance 16667", "end frame"}));
}

TEST(FrameLoopTest, AdvanceDeltasAddUpToGameTimeExactly) {
  Scheduler sched;
  FrameLoop loop(sched);
  Ticks total = 0;
  loop.AddAdvance([&](Ticks delta) { total += delta; });
  // One hour at 60 frames per second. A fixed delta of 16666 would fall behind, as frame 2 already
  // needs 16667.
  loop.StepFrames(216'000);
  EXPECT_EQ(total, sched.Now());
  EXPECT_EQ(sched.Now(), 3'600 * kTicksPerSecond);
}

TEST(FrameLoopTest, EntriesAddedOrRemovedDuringAFrame) {
  Scheduler sched;
  FrameLoop loop(sched);
  Trace trace;
  // Captured by reference, since the id is known only once AddAdvance has returned; the callback
  // first runs in a later step.
  CallbackId hook = 0;
  hook = loop.AddAdvance([&](Ticks) {
    trace.push_back("hook once");
    loop.RemoveAdvance(hook);
  });
  loop.AddPerFrame([&] {
    if (sched.Frame() == 1) {
      loop.AddPerFrame([&] { trace.push_back("added at " + std::to_string(sched.Frame())); });
    }
  });
  loop.StepFrames(3);
  EXPECT_EQ(trace, (Trace{"hook once", "added at 2", "added at 3"}));
}

TEST(FrameLoopTest, StepUntilStopsWhenDoneOrAtTheLimit) {
  Scheduler sched;
  FrameLoop loop(sched);
  EXPECT_TRUE(loop.StepUntil([&] { return sched.Frame() == 10; }, 100));
  EXPECT_EQ(sched.Frame(), 10);
  // The condition is tested before any step, so the frame stays at 10.
  EXPECT_TRUE(loop.StepUntil([] { return true; }, 5));
  EXPECT_EQ(sched.Frame(), 10);
  EXPECT_FALSE(loop.StepUntil([] { return false; }, 5));
  EXPECT_EQ(sched.Frame(), 15);
  EXPECT_TRUE(loop.StepUntil([&] { return sched.Frame() == 17; }, 2));  // reached on the last
}

Task FailOnSecondFrame(Scheduler& sched) {
  co_await sched.NextFrame();
  co_await sched.NextFrame();
  throw std::runtime_error("task failed");
}

TEST(FrameLoopTest, ExceptionEndsTheFrameAndTheNextFrameRuns) {
  Scheduler sched;
  FrameLoop loop(sched);
  int advances = 0;
  loop.AddAdvance([&](Ticks) { ++advances; });
  sched.Start(FailOnSecondFrame(sched));
  loop.Step();
  // The exception leaves Step before the advance callbacks, so the count stays at 1. The failed
  // task is not run again by the next step.
  EXPECT_THROW(loop.Step(), std::runtime_error);
  EXPECT_EQ(advances, 1);
  loop.Step();
  EXPECT_EQ(advances, 2);
}

}  // namespace
}  // namespace sf
