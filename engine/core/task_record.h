#pragma once
// The scheduler's bookkeeping for one started task. Internal to Scheduler and TaskHandle.

#include <cstddef>
#include <cstdint>

#include "engine/core/task.h"

namespace sf {
class Scheduler;
}

namespace sf::detail {

// The source file and line of the Scheduler::Start call.
struct StartPlace {
  const char* file;
  int line;
};

struct TaskRecord {
  TaskRecord(Scheduler& owner, Task task, StartPlace where)
      : scheduler(&owner), root(std::move(task)), started_at(where) {}

  Scheduler* scheduler;
  Task root;  // owns the outermost frame, which owns the frames of the children it awaits
  StartPlace started_at;       // names the task in reports when it has no name of its own
  std::uint64_t sequence = 0;  // start order, oldest first in reports
  std::size_t index = 0;       // position in the scheduler's task list
  bool running = false;        // a step of this task is executing now
  bool stop_requested = false;
  bool finished = false;
};

}  // namespace sf::detail
