/*
 * Both calls lock the weak reference first, so a handle whose record is gone reports not running
 * and stops nothing.
 */
#include "engine/core/task_handle.h"

#include "engine/core/scheduler.h"
#include "engine/core/task_record.h"

namespace sf {

bool TaskHandle::IsRunning() const {
  const std::shared_ptr<detail::TaskRecord> record = record_.lock();
  return record && !record->finished && !record->stop_requested;
}

void TaskHandle::Stop() {
  if (const std::shared_ptr<detail::TaskRecord> record = record_.lock()) {
    record->scheduler->Stop(*record);
  }
}

}  // namespace sf
