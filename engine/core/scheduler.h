#pragma once
// Runs the timed tasks of one scene on the frame loop's fixed steps.
//
// Ownership. The scheduler owns every task started on it. Destroying it destroys every task frame
// at once (tasks die with their scene) without resuming them; TaskHandles to them then report not
// running. A scheduler must not be destroyed from inside one of its own tasks.
//
// Frames. The frame loop calls, once per frame and in this order:
//   AdvanceFrame()   frame += 1, game time = TimeAtFrame(frame);
//   RunDue()         resumes every task whose wait has ended, in the order the waits began;
//   RunEndOfFrame()  resumes every task waiting for the end of the frame, in the same order.
// Each of the two only resumes waits begun before it was called: a wait begun while it runs is
// left for a later call.
//
// Waits. Every wait except EndOfFrame lasts at least until the next frame: it is due in the first
// RunDue of a later frame whose game time has reached it (Seconds, WaitTicks, NextFrame) or in
// which its condition holds (Until). So Seconds(0) and NextFrame() are the same wait, and a wait of
// 0.3 s begun at frame f is due at frame f + 18, after an hour of play as at the start.
// EndOfFrame() is due in the next RunEndOfFrame, of this frame if it has not run yet.
// A task waits only on the scheduler that started it.
//
// Errors. An exception that leaves a task ends it and propagates out of the Start, RunDue or
// RunEndOfFrame call that resumed it; the remaining waits of that call stay for a later one. An
// exception from an Until condition ends its task the same way.
//
// Reports. DescribeTasks says, for every task still running, what it waits for; a test or a
// headless run that gives up waiting for a still board prints it.
//
// No threads: every call comes from the main loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/core/wait_list.h"

namespace sf {

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  Ticks Now() const { return now_; }
  std::int64_t Frame() const { return frame_; }

  // Takes ownership of `task` and runs it at once up to its first wait (or to its end). Throws
  // std::logic_error for a Task that is empty or has already been started or awaited. The
  // caller's file and line name the task in DescribeTasks when it has no name (see Task::Named);
  // they are builtins rather than std::source_location, which clang 14 lacks over libstdc++ 12.
  TaskHandle Start(Task task, const char* file = __builtin_FILE(), int line = __builtin_LINE());

  // Number of tasks started here that have not ended yet.
  std::size_t RunningCount() const { return tasks_.size(); }

  // One line per task started here that has not ended, oldest first: the task's name (or where
  // it was started), the tasks it awaits one inside the other, and what the innermost waits for:
  //   "ShuffleIE waits 1.600 s more (until 12.350 s)"
  //   "InitAllData waits for the task Opening, which waits for a condition (since frame 140)"
  //   "task started at match/shuffle.cpp:106 waits for the end of the frame"
  [[nodiscard]] std::vector<std::string> DescribeTasks() const;

  void AdvanceFrame();
  void RunDue();
  void RunEndOfFrame();

  // An awaitable wait; create it with the functions below and co_await it at once.
  class Wait {
   public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle frame) { scheduler_->BeginWait(frame, *this); }
    void await_resume() const noexcept {}

   private:
    friend class Scheduler;
    Wait(Scheduler& scheduler, detail::WaitKind kind, Ticks ticks, std::function<bool()> condition)
        : scheduler_(&scheduler), kind_(kind), ticks_(ticks), condition_(std::move(condition)) {}

    Scheduler* scheduler_;
    detail::WaitKind kind_;
    Ticks ticks_;
    std::function<bool()> condition_;
  };

  // Game-time waits. Negative and NaN lengths count as 0; lengths beyond the range of Ticks never
  // end.
  Wait Seconds(double seconds);
  Wait WaitTicks(Ticks ticks);
  Wait NextFrame();
  // Checked in every RunDue from the next frame on, in its place in the order of waits; the wait
  // keeps a copy of it until it ends. Takes only a named condition: GCC 12 destroys a capturing
  // lambda temporary twice when it appears in a co_await expression, so
  //   const auto still = [this] { return IsStill(); };
  //   co_await sched.Until(still);
  // and not `co_await sched.Until([this] { ... })`, which does not compile.
  template <class Condition>
  requires std::is_invocable_r_v<bool, Condition&> Wait Until(Condition& condition) {
    return UntilCondition(std::function<bool()>(condition));
  }
  template <class Condition>
  Wait Until(Condition&& condition) = delete;
  Wait EndOfFrame();

 private:
  friend class TaskHandle;

  Wait UntilCondition(std::function<bool()> condition);
  void BeginWait(Task::Handle frame, Wait& wait);
  bool IsDue(detail::WaitNode& node);
  void ResumeWaiting(detail::WaitNode& node);
  void Resume(detail::TaskRecord& record, Task::Handle frame);
  void Stop(detail::TaskRecord& record);
  void Finish(detail::TaskRecord& record);

  std::int64_t frame_ = 0;
  Ticks now_ = 0;
  detail::WaitList due_;
  detail::WaitList end_of_frame_;
  std::vector<std::shared_ptr<detail::TaskRecord>> tasks_;
  std::uint64_t next_task_sequence_ = 0;
};

}  // namespace sf
