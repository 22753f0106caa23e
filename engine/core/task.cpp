/*
 * Runs an awaited child inside the parent's own step and suspends the parent only if the child is
 * still unfinished afterwards.
 */
#include "engine/core/task.h"

#include <stdexcept>

namespace sf {

bool Task::ChildAwaiter::await_suspend(Handle parent) {
  if (!child_ || child_.promise().record != nullptr) {
    throw std::logic_error("a task was awaited that is empty or has already been started");
  }
  // Linked before the resume because the child's first step may await a task of its own, which
  // copies this record onward.
  child_.promise().record = parent.promise().record;
  child_.promise().parent = parent;
  parent.promise().child = child_;
  child_.resume();
  if (!child_.done()) return true;
  parent.promise().child = {};
  return false;
}

}  // namespace sf
