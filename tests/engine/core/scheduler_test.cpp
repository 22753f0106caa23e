/*
 * Checks the coroutine scheduler: starting tasks, the waits they suspend on, nesting, stopping and
 * errors. Start runs a task up to its first wait; after that a frame is AdvanceFrame, then RunDue
 * for timed waits and conditions, then RunEndOfFrame. Small coroutines append marks with the frame
 * number to a shared trace, and the tests compare the whole trace, so both order and timing are
 * fixed. Handles can stop a task from outside, from inside itself or after its scheduler is gone,
 * and counters in destructors show when a task's locals are destroyed.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sf {
namespace {

using Trace = std::vector<std::string>;

// Stamps the text with the current frame, so a resume in frame 1 reads "a resumes@1".
void Mark(Trace* trace, const Scheduler& sched, const std::string& what) {
  trace->push_back(what + "@" + std::to_string(sched.Frame()));
}

// Counts destructions, to observe when a frame's locals go away.
struct Sentinel {
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

class SchedulerTest : public ::testing::Test {
 protected:
  // One full frame. The clock moves first, because RunDue compares waits with the new time, and
  // end-of-frame waits come last so that those begun during RunDue are still served in this frame.
  void StepFrame() {
    sched.AdvanceFrame();
    sched.RunDue();
    sched.RunEndOfFrame();
  }
  void StepFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) StepFrame();
  }

  Scheduler sched;
  Trace trace;
};

// name is taken by value so that it lives in the coroutine's own frame. A reference to the
// caller's temporary would dangle once the task had suspended.
Task MarkAroundWait(Scheduler& sched, Trace* trace, std::string name, Scheduler::Wait wait) {
  Mark(trace, sched, name + " begins");
  co_await wait;
  Mark(trace, sched, name + " resumes");
}

Task MarkOnly(Scheduler& sched, Trace* trace, std::string name) {
  Mark(trace, sched, name);
  co_return;
}

// --- Starting -------------------------------------------------------------------------------

TEST_F(SchedulerTest, StartRunsTheFirstStepInsideTheCall) {
  const TaskHandle handle = sched.Start(MarkAroundWait(sched, &trace, "a", sched.NextFrame()));
  EXPECT_EQ(trace, Trace{"a begins@0"});
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(sched.RunningCount(), 1u);

  StepFrame();
  EXPECT_EQ(trace, (Trace{"a begins@0", "a resumes@1"}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(SchedulerTest, TaskWithoutWaitsHasFinishedWhenStartReturns) {
  const TaskHandle handle = sched.Start(MarkOnly(sched, &trace, "done"));
  EXPECT_EQ(trace, Trace{"done@0"});
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(SchedulerTest, TaskNeverStartedNeverRunsAndIsFreed) {
  { Task unused = MarkOnly(sched, &trace, "never"); }
  EXPECT_TRUE(trace.empty());
}

TEST_F(SchedulerTest, StartingAnEmptyOrStartedTaskIsRefused) {
  Task task = MarkAroundWait(sched, &trace, "a", sched.NextFrame());
  sched.Start(std::move(task));
  // The failed Start must leave the first task alone, so one is still running.
  EXPECT_THROW(sched.Start(std::move(task)), std::logic_error);  // moved from: empty
  EXPECT_EQ(sched.RunningCount(), 1u);
}

// --- When waits end ---------------------------------------------------------------------------

bool AlwaysTrue() { return true; }

struct WaitCase {
  const char* name;
  std::function<Scheduler::Wait(Scheduler&)> make;
  std::int64_t due_after;  // frames after the frame the wait began in; -1: never within the run
};

// Frames due are seconds times 60, rounded up: 0.05 * 60 = 3, while 0.31 * 60 = 18.6 gives 19. A
// frame lasts 16666 or 16667 ticks, so 16668 needs two. Zero, negative and NaN times all end at
// the next frame, as does a condition that already holds.
const WaitCase kWaitCases[] = {
    {"zero seconds", [](Scheduler& s) { return s.Seconds(0); }, 1},
    {"next frame", [](Scheduler& s) { return s.NextFrame(); }, 1},
    {"negative seconds", [](Scheduler& s) { return s.Seconds(-2); }, 1},
    {"NaN seconds", [](Scheduler& s) { return s.Seconds(std::nan("")); }, 1},
    {"one tick", [](Scheduler& s) { return s.WaitTicks(1); }, 1},
    {"longer than any step", [](Scheduler& s) { return s.WaitTicks(16'668); }, 2},
    {"0.05 s", [](Scheduler& s) { return s.Seconds(0.05); }, 3},
    {"0.3 s", [](Scheduler& s) { return s.Seconds(0.3); }, 18},
    {"0.31 s", [](Scheduler& s) { return s.Seconds(0.31); }, 19},
    {"2.4 s", [](Scheduler& s) { return s.Seconds(2.4); }, 144},
    {"huge", [](Scheduler& s) { return s.Seconds(1e300); }, -1},
    {"condition already true", [](Scheduler& s) { return s.Until(AlwaysTrue); }, 1},
};

TEST_F(SchedulerTest, WaitsEndAtTheFirstLaterFrameWhoseTimeHasReachedThem) {
  // The same from frame 0, from an hour of play (216000 frames) and from a frame whose time is
  // not a whole number of steps' ticks.
  for (const std::int64_t start : {std::int64_t{0}, std::int64_t{216'000}, std::int64_t{7}}) {
    for (const WaitCase& c : kWaitCases) {
      SCOPED_TRACE(std::string(c.name) + " from frame " + std::to_string(start));
      Scheduler local;
      while (local.Frame() < start) local.AdvanceFrame();
      Trace seen;
      local.Start(MarkAroundWait(local, &seen, "w", c.make(local)));
      // 200 frames are more than the longest finite case, 144. The huge wait must still be pending
      // then, not wrapped round to a time already past.
      for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        local.AdvanceFrame();
        local.RunDue();
        local.RunEndOfFrame();
      }
      const std::string expected =
          c.due_after < 0 ? "still waiting" : "w resumes@" + std::to_string(start + c.due_after);
      EXPECT_EQ(seen.size() == 2 ? seen[1] : "still waiting", expected);
    }
  }
}

// Has no end of its own; it is destroyed along with the scheduler.
Task RepeatEvery(Scheduler& sched, double seconds, std::vector<std::int64_t>* frames) {
  for (;;) {
    co_await sched.Seconds(seconds);
    frames->push_back(sched.Frame());
  }
}

TEST_F(SchedulerTest, RepeatedWaitOfPointThreeSecondsNeverDrifts) {
  std::vector<std::int64_t> frames;
  sched.Start(RepeatEvery(sched, 0.3, &frames));
  StepFrames(216'000 + 36);
  // One resume each 18 frames gives 216036 / 18 = 12002. Each position is checked below, so a slip
  // of a single frame anywhere in the hour would show.
  ASSERT_EQ(frames.size(), 12'002u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ASSERT_EQ(frames[i], static_cast<std::int64_t>(18 * (i + 1))) << "resume " << i;
  }
  EXPECT_EQ(sched.Now(), TimeAtFrame(216'036));
}

TEST_F(SchedulerTest, WaitsDueInTheSameFrameResumeInTheOrderTheyBegan) {
  bool flag = false;
  const auto flag_set = [&flag] { return flag; };
  sched.Start(MarkAroundWait(sched, &trace, "x", sched.Seconds(0.1)));
  sched.Start(MarkAroundWait(sched, &trace, "y", sched.Until(flag_set)));
  sched.Start(MarkAroundWait(sched, &trace, "z", sched.Seconds(0.1)));
  StepFrames(3);
  sched.Start(MarkAroundWait(sched, &trace, "w", sched.Seconds(0.05)));  // also due at frame 6
  StepFrames(2);
  // Set after frame 5, so y first finds its condition true in frame 6, the frame where x and z (0
  // + 6) and w (3 + 3) come due.
  flag = true;
  trace.clear();
  StepFrame();
  // Order follows when a wait began, not its kind or length: y keeps its place between x and z,
  // and w, started at frame 3, comes last.
  EXPECT_EQ(trace, (Trace{"x resumes@6", "y resumes@6", "z resumes@6", "w resumes@6"}));
}

Task ChainNextFrames(Scheduler& sched, Trace* trace, int count) {
  for (int i = 0; i < count; ++i) {
    co_await sched.NextFrame();
    Mark(trace, sched, "tick");
  }
}

Task StartAnotherWhenResumed(Scheduler& sched, Trace* trace) {
  co_await sched.NextFrame();
  Mark(trace, sched, "outer");
  sched.Start(MarkAroundWait(sched, trace, "inner", sched.NextFrame()));
  sched.Start(MarkAroundWait(sched, trace, "cond", sched.Until(AlwaysTrue)));
}

TEST_F(SchedulerTest, WaitBegunDuringRunDueIsLeftForALaterFrame) {
  sched.Start(ChainNextFrames(sched, &trace, 3));
  sched.Start(StartAnotherWhenResumed(sched, &trace));
  StepFrames(3);
  // The inner waits begin while frame 1's due tasks are being run, so even the condition that is
  // already true is left for frame 2. There tick goes first, since its next wait began before
  // theirs.
  EXPECT_EQ(trace, (Trace{"tick@1", "outer@1", "inner begins@1", "cond begins@1", "tick@2",
                          "inner resumes@2", "cond resumes@2", "tick@3"}));
}

// --- End of frame -----------------------------------------------------------------------------

Task EndOfFrameTwice(Scheduler& sched, Trace* trace) {
  co_await sched.EndOfFrame();
  Mark(trace, sched, "end 1");
  co_await sched.EndOfFrame();  // begun during RunEndOfFrame: the next frame's end
  Mark(trace, sched, "end 2");
  co_await sched.NextFrame();
  Mark(trace, sched, "due");
  co_await sched.EndOfFrame();  // begun during RunDue: this frame's end
  Mark(trace, sched, "end 3");
}

TEST_F(SchedulerTest, EndOfFrameRunsAfterRunDueAndOncePerFrame) {
  sched.Start(EndOfFrameTwice(sched, &trace));
  sched.Start(ChainNextFrames(sched, &trace, 3));
  StepFrames(3);
  // In frame 3 tick precedes due because its wait began during RunDue of frame 2, while the other
  // began later, at that frame's end.
  EXPECT_EQ(trace, (Trace{"tick@1", "end 1@1", "tick@2", "end 2@2", "tick@3", "due@3", "end 3@3"}));
}

// --- Until ------------------------------------------------------------------------------------

TEST_F(SchedulerTest, UntilChecksOncePerFrameAndReleasesItsConditionWhenDone) {
  auto counter = std::make_shared<int>(0);
  const auto reaches_three = [counter] { return ++*counter >= 3; };
  sched.Start(MarkAroundWait(sched, &trace, "u", sched.Until(reaches_three)));
  // Starting the task does not test the condition; the first test comes with the next frame.
  EXPECT_EQ(*counter, 0);
  StepFrames(5);
  // Tested in frames 1, 2 and 3 and then no more, although two further frames ran.
  EXPECT_EQ(*counter, 3);
  EXPECT_EQ(trace.back(), "u resumes@3");
  EXPECT_EQ(counter.use_count(), 2);  // ours and the named lambda's; the wait let go of its copy
}

template <class Condition>
concept UntilTakesTemporary = requires(Scheduler& s, Condition c) {
  s.Until(std::move(c));
};
template <class Condition>
concept UntilTakesNamed = requires(Scheduler& s, Condition& c) {
  s.Until(c);
};
// Makes the rule a matter of compiling: a std::function passed as a temporary is refused, while a
// named one is accepted, const or not.
static_assert(!UntilTakesTemporary<std::function<bool()>>);
static_assert(UntilTakesNamed<std::function<bool()>> &&
              UntilTakesNamed<const std::function<bool()>>);

TEST_F(SchedulerTest, UntilRefusesAnEmptyCondition) {
  std::function<bool()> empty;
  EXPECT_THROW(sched.Until(empty), std::invalid_argument);
}

TEST_F(SchedulerTest, ThrowingConditionEndsItsTaskAndPropagates) {
  int destroyed = 0;
  const auto throws = []() -> bool { throw std::runtime_error("bad condition"); };
  // The state comes in as parameters, which a coroutine copies into its own frame. Captures would
  // stay in the lambda object and have to outlive the task there.
  auto task = [](Scheduler& s, std::function<bool()> cond, int* destroyed_count) -> Task {
    Sentinel guard{destroyed_count};
    co_await s.Until(cond);
  };
  sched.Start(task(sched, throws, &destroyed));
  sched.AdvanceFrame();
  EXPECT_THROW(sched.RunDue(), std::runtime_error);
  // The locals are already destroyed when the exception reaches the caller of RunDue.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(sched.RunningCount(), 0u);
}

// --- Nested tasks -----------------------------------------------------------------------------

Task Child(Scheduler& sched, Trace* trace, std::string name, int frames) {
  Mark(trace, sched, name + " starts");
  for (int i = 0; i < frames; ++i) co_await sched.NextFrame();
  Mark(trace, sched, name + " ends");
}

Task ParentOfTwo(Scheduler& sched, Trace* trace) {
  Mark(trace, sched, "parent starts");
  co_await Child(sched, trace, "first", 2);
  Mark(trace, sched, "parent between");
  co_await Child(sched, trace, "second", 0);
  Mark(trace, sched, "parent ends");
}

TEST_F(SchedulerTest, AwaitedChildStartsAtOnceAndParentResumesWhenItEnds) {
  const TaskHandle handle = sched.Start(ParentOfTwo(sched, &trace));
  EXPECT_EQ(trace, (Trace{"parent starts@0", "first starts@0"}));
  StepFrames(2);
  // The second child has no waits, so it starts and ends within the parent's own step, and
  // everything after the first child's end falls in frame 2.
  EXPECT_EQ(trace, (Trace{"parent starts@0", "first starts@0", "first ends@2", "parent between@2",
                          "second starts@2", "second ends@2", "parent ends@2"}));
  EXPECT_FALSE(handle.IsRunning());
}

// Only the innermost level waits. When it resumes, all the levels above it finish one after
// another within the same step.
Task Nest(Scheduler& sched, Trace* trace, int depth) {
  if (depth == 0) {
    co_await sched.NextFrame();
    Mark(trace, sched, "leaf");
    co_return;
  }
  co_await Nest(sched, trace, depth - 1);
}

Task Immediate() { co_return; }

Task ManySynchronousChildren(int count, int* done) {
  for (int i = 0; i < count; ++i) co_await Immediate();
  *done = count;
}

TEST_F(SchedulerTest, DeepNestingAndLongChildChainsDoNotGrowTheStack) {
  // If each finished child resumed its parent by an ordinary nested call, 2000 levels here and a
  // million finished children below would pile up on the native stack.
  sched.Start(Nest(sched, &trace, 2'000));
  StepFrame();
  EXPECT_EQ(trace, Trace{"leaf@1"});
  EXPECT_EQ(sched.RunningCount(), 0u);

  int done = 0;
  sched.Start(ManySynchronousChildren(1'000'000, &done));
  EXPECT_EQ(done, 1'000'000);
}

// wait_first chooses where the exception appears: in the first step, while Start is still running,
// or in a later one, during RunDue.
Task Thrower(Scheduler& sched, bool wait_first) {
  if (wait_first) co_await sched.NextFrame();
  throw std::runtime_error("child failed");
}

Task CatchChild(Scheduler& sched, Trace* trace) {
  try {
    // The child throws in frame 1, long after this await began, and the exception comes out here.
    // As it is caught, RunDue returns normally.
    co_await Thrower(sched, true);
  } catch (const std::runtime_error& e) {
    Mark(trace, sched, std::string("caught ") + e.what());
  }
}

TEST_F(SchedulerTest, ChildExceptionReachesTheParent) {
  sched.Start(CatchChild(sched, &trace));
  StepFrame();
  EXPECT_EQ(trace, Trace{"caught child failed@1"});
  EXPECT_EQ(sched.RunningCount(), 0u);
}

Task ParentGuarding(Scheduler& sched, int* destroyed, Trace* trace) {
  Sentinel guard{destroyed};
  co_await Child(sched, trace, "child", 10);
  Mark(trace, sched, "parent after child");
}

TEST_F(SchedulerTest, StoppingTheParentStopsTheChild) {
  int destroyed = 0;
  TaskHandle handle = sched.Start(ParentGuarding(sched, &destroyed, &trace));
  StepFrames(2);
  handle.Stop();
  EXPECT_EQ(destroyed, 1);
  // The child had waited 2 of its 10 frames. Twenty more would have let it end, so the missing
  // marks show that it went with its parent.
  StepFrames(20);
  EXPECT_EQ(trace, Trace{"child starts@0"});
}

TEST_F(SchedulerTest, AwaitingAStartedTaskIsRefusedInsideTheAwaitingTask) {
  auto awaits_twice = [](Scheduler& s, Trace* t) -> Task {
    Task child = Child(s, t, "c", 0);
    co_await std::move(child);
    try {
      // The refusal is thrown at the await itself, where the awaiting task can catch it and carry
      // on.
      co_await std::move(child);
    } catch (const std::logic_error&) {
      Mark(t, s, "refused");
    }
  };
  sched.Start(awaits_twice(sched, &trace));
  EXPECT_EQ(trace, (Trace{"c starts@0", "c ends@0", "refused@0"}));
}

// --- Stopping ---------------------------------------------------------------------------------

Task GuardedWait(Scheduler& sched, int* destroyed, Trace* trace, std::string name) {
  Sentinel guard{destroyed};
  for (;;) {
    co_await sched.NextFrame();
    Mark(trace, sched, name);
  }
}

TEST_F(SchedulerTest, StopFromOutsideDestroysTheFrameAtOnce) {
  int destroyed = 0;
  TaskHandle handle = sched.Start(GuardedWait(sched, &destroyed, &trace, "t"));
  StepFrame();
  handle.Stop();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  StepFrames(3);
  EXPECT_EQ(trace, Trace{"t@1"});
  handle.Stop();  // already stopped
  EXPECT_EQ(sched.RunningCount(), 0u);
}

// Takes a pointer to the handle because the victim may be started after this task. The handle is
// read on resuming, when it has been filled in.
Task StopOnResume(Scheduler& sched, TaskHandle* victim, Trace* trace, std::string name) {
  co_await sched.NextFrame();
  Mark(trace, sched, name);
  victim->Stop();
}

TEST_F(SchedulerTest, TaskStoppedByAnotherIsNotResumedEvenIfDueInTheSameFrame) {
  int destroyed = 0;
  TaskHandle later;
  TaskHandle earlier = sched.Start(GuardedWait(sched, &destroyed, &trace, "earlier"));
  sched.Start(StopOnResume(sched, &later, &trace, "stopper"));
  later = sched.Start(GuardedWait(sched, &destroyed, &trace, "later"));
  StepFrame();
  // stopper began waiting before later did, so it resumes first and removes later, whose wait was
  // due in the same frame.
  EXPECT_EQ(trace, (Trace{"earlier@1", "stopper@1"}));
  EXPECT_EQ(destroyed, 1);
  earlier.Stop();
  EXPECT_EQ(destroyed, 2);
}

// self is filled in when Start returns, so the task has to wait once before it may use the handle.
Task StopsItself(Scheduler& sched, TaskHandle* self, int* destroyed, Trace* trace) {
  Sentinel guard{destroyed};
  co_await sched.NextFrame();
  // The frame being executed cannot be destroyed under itself. Stop therefore marks the task,
  // IsRunning turns false at once, and the code runs on until the next co_await, where the task
  // ends.
  self->Stop();
  Mark(trace, sched, std::string("after stop, running=") + (self->IsRunning() ? "yes" : "no"));
  // The task asks to be replaced, as a refresh does, and goes on to its next wait.
  sched.Start(MarkAroundWait(sched, trace, "replacement", sched.NextFrame()));
  co_await sched.NextFrame();
  Mark(trace, sched, "never");
}

TEST_F(SchedulerTest, StopFromInsideEndsTheTaskAtItsNextWait) {
  int destroyed = 0;
  TaskHandle self;
  self = sched.Start(StopsItself(sched, &self, &destroyed, &trace));
  StepFrame();
  // guard is gone by the end of frame 1, the frame of the Stop: the task was ended on reaching its
  // wait, not when that wait came due.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(sched.RunningCount(), 1u);  // the replacement
  StepFrames(2);
  EXPECT_EQ(trace,
            (Trace{"after stop, running=no@1", "replacement begins@1", "replacement resumes@2"}));
}

Task StopsRootFromChild(Scheduler& sched, TaskHandle* root, Trace* trace) {
  co_await sched.NextFrame();
  // The handle belongs to the root, yet the call comes from its child. Stopping is deferred here
  // as well, since both are part of the step now running: the child finishes, the root goes on,
  // and the root's next wait ends it.
  root->Stop();
  Mark(trace, sched, "child goes on");
}

Task RootOfStoppingChild(Scheduler& sched, TaskHandle* self, Trace* trace) {
  co_await StopsRootFromChild(sched, self, trace);
  Mark(trace, sched, "root after child");  // still the same step: runs
  co_await sched.NextFrame();
  Mark(trace, sched, "never");
}

TEST_F(SchedulerTest, StopFromInsideAChildEndsTheWholeTask) {
  TaskHandle root;
  root = sched.Start(RootOfStoppingChild(sched, &root, &trace));
  StepFrames(3);
  EXPECT_EQ(trace, (Trace{"child goes on@1", "root after child@1"}));
  EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(SchedulerTest, StopFromInsideAConditionIsDeferredToo) {
  TaskHandle handle;
  const auto stop_self = [&handle] {
    handle.Stop();
    // Returns false, so the wait itself would not end; the task goes away because of the Stop
    // alone. The handle is already set, since the condition is first called in the frame after
    // Start.
    return false;
  };
  handle = sched.Start(MarkAroundWait(sched, &trace, "c", sched.Until(stop_self)));
  StepFrames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(SchedulerTest, HandlesOutlivingTheirSchedulerAreInert) {
  TaskHandle handle;
  int destroyed = 0;
  {
    Scheduler local;
    handle = local.Start(GuardedWait(local, &destroyed, &trace, "t"));
    EXPECT_TRUE(handle.IsRunning());
  }
  // Destroying a scheduler destroys the frames of tasks that are still waiting, including their
  // locals.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsRunning());
  handle.Stop();
  // A handle that was never given a task behaves like one whose scheduler has gone: not running,
  // and Stop does nothing.
  EXPECT_FALSE(TaskHandle().IsRunning());
  TaskHandle().Stop();
}

// Stops another task while it is being destroyed, as a scene's clean-up might.
struct StopOnDestroy {
  TaskHandle* other;
  ~StopOnDestroy() { other->Stop(); }
};

Task StopsOtherWhenDestroyed(Scheduler& sched, TaskHandle* other) {
  StopOnDestroy stopper{other};
  co_await sched.Seconds(10);
}

TEST_F(SchedulerTest, TasksDieWithTheirSchedulerWithoutBeingResumed) {
  int destroyed = 0;
  // Declared outside the block so that the handles are still there when the scheduler's
  // destruction runs the destructors that use them.
  TaskHandle first;
  TaskHandle second;
  {
    Scheduler local;
    first = local.Start(GuardedWait(local, &destroyed, &trace, "a"));
    local.Start(StopsOtherWhenDestroyed(local, &first));
    // This task stops itself while it is being destroyed, and the one before it stops the first
    // task. Tear-down must accept Stop calls coming from the destructors it is running.
    second = local.Start(StopsOtherWhenDestroyed(local, &second));
    local.Start(ParentGuarding(local, &destroyed, &trace));
  }
  // One for the guarded task and one for the guarding parent, so the extra Stop calls did not
  // destroy anything twice.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(trace, Trace{"child starts@0"});
}

// --- Errors -----------------------------------------------------------------------------------

TEST_F(SchedulerTest, ExceptionInTheFirstStepLeavesStartAndEndsTheTask) {
  // The exception takes the place of the handle, so the caller gets nothing to stop, and the task
  // has already been removed.
  EXPECT_THROW(sched.Start(Thrower(sched, false)), std::runtime_error);
  EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(SchedulerTest, ExceptionAfterAWaitLeavesRunDueAndTheOtherWaitsStay) {
  sched.Start(Thrower(sched, true));
  sched.Start(MarkAroundWait(sched, &trace, "after", sched.NextFrame()));
  sched.AdvanceFrame();
  EXPECT_THROW(sched.RunDue(), std::runtime_error);
  EXPECT_EQ(sched.RunningCount(), 1u);
  // Run again without advancing: the wait that the exception cut off is still due in frame 1, so
  // its mark carries that number.
  sched.RunDue();
  EXPECT_EQ(trace.back(), "after resumes@1");
}

Task ThrowAtEndOfFrame(Scheduler& sched) {
  co_await sched.EndOfFrame();
  throw std::runtime_error("late failure");
}

TEST_F(SchedulerTest, ExceptionAtTheEndOfFrameLeavesRunEndOfFrame) {
  sched.Start(ThrowAtEndOfFrame(sched));
  sched.AdvanceFrame();
  sched.RunDue();
  EXPECT_THROW(sched.RunEndOfFrame(), std::runtime_error);
  EXPECT_EQ(sched.RunningCount(), 0u);
}

// A task belongs to the scheduler that started it, and a wait made by another is refused at the
// co_await. The error is thrown inside the task, in its first step, so it can be handled there.
Task WaitOnForeign(Scheduler& foreign, Scheduler& own, Trace* trace) {
  try {
    co_await foreign.NextFrame();
  } catch (const std::logic_error&) {
    Mark(trace, own, "refused");
  }
}

TEST_F(SchedulerTest, WaitingOnAnotherSchedulerIsRefused) {
  Scheduler other;
  sched.Start(WaitOnForeign(other, sched, &trace));
  EXPECT_EQ(trace, Trace{"refused@0"});
  EXPECT_EQ(sched.RunningCount(), 0u);
}

}  // namespace
}  // namespace sf
