#pragma once
// The scheduler's bookkeeping for one started task. Internal to Scheduler and TaskHandle.

#include <cstddef>

#include "engine/core/task.h"

namespace sf {
class Scheduler;
}

namespace sf::detail {

struct TaskRecord {
  TaskRecord(Scheduler& owner, Task task) : scheduler(&owner), root(std::move(task)) {}

  Scheduler* scheduler;
  Task root;  // owns the outermost frame, which owns the frames of the children it awaits
  std::size_t index = 0;  // position in the scheduler's task list
  bool running = false;   // a step of this task is executing now
  bool stop_requested = false;
  bool finished = false;
};

}  // namespace sf::detail
