#pragma once
// A timed task: a C++20 coroutine that waits on game time, frames or conditions of a Scheduler.
//
//   sf::Task Blink(sf::Scheduler& sched, Node* node) {
//     node->Hide();
//     co_await sched.Seconds(0.3);
//     node->Show();
//   }
//   sf::TaskHandle blink = sched.Start(Blink(sched, node));
//
// Starting. Calling a task function only creates its frame; nothing of the body runs until the
// task is handed to Scheduler::Start or awaited by another task, and then it runs at once, inside
// that call, up to its first wait. So when Start returns the body before the first co_await has
// run, and a Task that is never started is simply destroyed without having run.
//
// Awaiting a task (`co_await Child(sched)`) starts the child at once; the parent resumes when the
// child finishes, and gets the child's exception if it threw. The child belongs to the parent's
// started task: stopping that task stops the child too.
//
// Names. A task may carry a name, given before it starts: `sched.Start(Blink(sched, node)
// .Named("Blink"))`, `co_await Child(sched).Named("Child")`. Scheduler::DescribeTasks reports
// running tasks by it (an unnamed started task by the place it was started), so a hang says which
// task is stuck and on what. Names are string literals: TaskName takes nothing else.
//
// Lifetime. A Task owns its frame until Scheduler::Start takes it; from then on the scheduler owns
// it and destroys it when the task finishes, is stopped, or the scheduler is destroyed. Parameters
// are kept in the frame, so take them by value, except references to the scheduler (which outlives
// its tasks) or to things that outlive it. Never `co_await` a call of a lambda temporary that
// captures by copy (GCC 12 destroys the captures twice): name the lambda first.

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/wait_list.h"

namespace sf {

namespace detail {
struct TaskRecord;
}

// The name of a task. Made only from a constant such as a string literal, so the text outlives
// every task that carries it and naming a task costs no allocation.
class TaskName {
 public:
  consteval TaskName(const char* text) : text_(text) {}
  [[nodiscard]] const char* text() const noexcept { return text_; }

 private:
  const char* text_;
};

class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    detail::TaskRecord* record = nullptr;  // the started task this frame runs in; null until then
    std::coroutine_handle<promise_type> parent;  // the frame awaiting this one, if any
    std::coroutine_handle<promise_type> child;   // the frame this one awaits, while it does
    const char* name = nullptr;                  // see Named; null for an unnamed task
    std::exception_ptr exception;
    detail::WaitNode wait;  // what this frame is suspended on, while it is
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  // Gives the task a name for reports of running tasks (see Scheduler::DescribeTasks). An empty
  // Task stays empty (Start refuses it).
  Task&& Named(TaskName name) && noexcept {
    if (handle_) handle_.promise().name = name.text();
    return std::move(*this);
  }

  // Awaiting a Task runs it as a child of the awaiting task.
  class ChildAwaiter;
  ChildAwaiter operator co_await() && noexcept;

 private:
  friend class Scheduler;
  explicit Task(Handle handle) noexcept : handle_(handle) {}
  void Destroy() noexcept {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

class Task::ChildAwaiter {
 public:
  explicit ChildAwaiter(Handle child) noexcept : child_(child) {}

  bool await_ready() const noexcept { return false; }

  // Runs the child's first step now. If the child finishes within it, the parent goes on at once
  // instead of suspending; otherwise the scheduler resumes the parent when the child finishes.
  bool await_suspend(Handle parent);

  void await_resume() const {
    if (child_.promise().exception) std::rethrow_exception(child_.promise().exception);
  }

 private:
  Handle child_;
};

inline Task::ChildAwaiter Task::operator co_await() && noexcept { return ChildAwaiter(handle_); }

}  // namespace sf
