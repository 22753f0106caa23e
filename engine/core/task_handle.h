#pragma once
// A weak handle to a task started on a Scheduler. It never keeps the task alive: once the task has
// finished or been stopped, or its scheduler is gone, IsRunning() is false and Stop() does nothing.
// Handles are cheap to copy; a default-constructed handle refers to no task.

#include <memory>

namespace sf {

namespace detail {
struct TaskRecord;
}

class TaskHandle {
 public:
  TaskHandle() = default;

  // True while the task has neither finished nor been asked to stop.
  bool IsRunning() const;

  // Ends the task: its frames (and those of the children it awaits) are destroyed and it is never
  // resumed again. From outside the task this happens at once. From inside the task itself (its
  // own body, a child, or anything they call) the current step goes on to its next wait and the
  // task ends there, because a running frame cannot be destroyed.
  void Stop();

 private:
  friend class Scheduler;
  explicit TaskHandle(std::weak_ptr<detail::TaskRecord> record) : record_(std::move(record)) {}

  std::weak_ptr<detail::TaskRecord> record_;
};

}  // namespace sf
