/*
 * Checks the text the scheduler gives for its unfinished tasks, one line per started task, oldest
 * first. Small coroutines are started and left in a known wait, then DescribeTasks is compared
 * with the exact wording. A task that awaits another is described through the whole chain down to
 * the innermost wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scheduler.h"

namespace sf {
namespace {

using Lines = std::vector<std::string>;

class TaskReportTest : public ::testing::Test {
 protected:
  // Drives the scheduler by hand in the order a frame needs: move the clock, run what is due, then
  // run what waits for the end of the frame.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      sched.AdvanceFrame();
      sched.RunDue();
      sched.RunEndOfFrame();
    }
  }

  Scheduler sched;
};

Task Await(Scheduler::Wait wait) { co_await wait; }

// Never true: the task waiting on it never finishes.
bool Never() { return false; }

Task WaitForever(Scheduler& sched) {
  // A local of the coroutine, so it lives as long as the wait on it does.
  const auto never = Never;
  co_await sched.Until(never);
}

TEST_F(TaskReportTest, EachKindOfWaitIsNamedOldestTaskFirst) {
  sched.Start(Await(sched.Seconds(0)).Named("Done"));  // finishes, leaving a gap in the list
  StepFrames(1);
  sched.Start(Await(sched.Seconds(1.5)).Named("Timer"));
  sched.Start(Await(sched.NextFrame()).Named("Frame"));
  sched.Start(Await(sched.EndOfFrame()).Named("Late"));
  sched.Start(WaitForever(sched).Named("Stuck"));
  sched.Start(Await(sched.Seconds(1e300)).Named("Forever"));
  // Only the clock moves. Running the due tasks as well would finish the one named Frame before it
  // could be described.
  sched.AdvanceFrame();

  // The timer was started in frame 1, at about 0.017 s, and so ends at 1.517 s. The clock now
  // stands at frame 2, about 0.033 s, which leaves 1.483 s.
  EXPECT_EQ(sched.DescribeTasks(),
            (Lines{"Timer waits 1.483 s more (until 1.517 s)", "Frame waits for the next frame",
                   "Late waits for the end of the frame",
                   "Stuck waits for a condition (since frame 1)", "Forever waits for ever"}));
}

TEST_F(TaskReportTest, ATaskThatNeverFinishesIsStillReportedManyFramesLater) {
  sched.Start(WaitForever(sched).Named("Stuck"));
  StepFrames(10'000);
  // The frame given is the one in which the wait began, not the one in which the condition was
  // last tested.
  EXPECT_EQ(sched.DescribeTasks(), Lines{"Stuck waits for a condition (since frame 0)"});
}

Task Inner(Scheduler& sched) { co_await WaitForever(sched); }

Task Outer(Scheduler& sched) {
  co_await Await(sched.NextFrame()).Named("Opening");
  co_await Inner(sched).Named("Inner");
}

TEST_F(TaskReportTest, AnAwaitedChainIsFollowedToTheInnermostWait) {
  sched.Start(Outer(sched).Named("Level"));
  EXPECT_EQ(sched.DescribeTasks(),
            Lines{"Level waits for the task Opening, which waits for the next frame"});

  StepFrames(1);  // Opening has ended; the next child is awaited in its place
  EXPECT_EQ(sched.DescribeTasks(),
            Lines{"Level waits for the task Inner, which waits for an unnamed task, which waits "
                  "for a condition (since frame 1)"});
}

TEST_F(TaskReportTest, AnUnnamedTaskIsNamedByWhereItWasStarted) {
  // The Start call must stay on the very next line, as the expected text holds its line number.
  const int line = __LINE__ + 1;
  sched.Start(Await(sched.NextFrame()));
  EXPECT_EQ(sched.DescribeTasks(), Lines{"task started at core/task_report_test.cpp:" +
                                         std::to_string(line) + " waits for the next frame"});
}

// Has no wait in it, so Start runs it to its end at once: the report is taken while the task runs,
// and the list is empty afterwards.
Task Describe(Scheduler& sched, Lines* seen) {
  *seen = sched.DescribeTasks();
  co_return;
}

TEST_F(TaskReportTest, NamingAnEmptyTaskLeavesItEmptyForStartToRefuse) {
  sf::Task task = Await(sched.NextFrame());
  sf::Task taken = std::move(task);
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from task is the case under test.
  EXPECT_THROW(sched.Start(std::move(task).Named("Empty")), std::logic_error);
  // The coroutine moved along with the task, so this one can still be named and started.
  sched.Start(std::move(taken).Named("Taken"));
  EXPECT_EQ(sched.DescribeTasks(), Lines{"Taken waits for the next frame"});
}

TEST_F(TaskReportTest, ATaskDescribedFromItsOwnStepIsRunning) {
  Lines seen;
  sched.Start(Describe(sched, &seen).Named("Self"));
  EXPECT_EQ(seen, Lines{"Self is running"});
  EXPECT_TRUE(sched.DescribeTasks().empty());
}

}  // namespace
}  // namespace sf
