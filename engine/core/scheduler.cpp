#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/task_record.h"

namespace sf {

Scheduler::~Scheduler() {
  // One at a time from the back, so a frame whose destruction stops or starts other tasks still
  // finds the task list consistent.
  while (!tasks_.empty()) {
    std::shared_ptr<detail::TaskRecord> record = std::move(tasks_.back());
    tasks_.pop_back();
    record->finished = true;
  }
}

TaskHandle Scheduler::Start(Task task, const char* file, int line) {
  const Task::Handle frame = task.handle_;
  if (!frame || frame.promise().record != nullptr) {
    throw std::logic_error("Scheduler::Start: the task is empty or has already been started");
  }
  auto record =
      std::make_shared<detail::TaskRecord>(*this, std::move(task), detail::StartPlace{file, line});
  record->index = tasks_.size();
  record->sequence = next_task_sequence_++;
  tasks_.push_back(record);
  frame.promise().record = record.get();
  TaskHandle handle(record);
  Resume(*record, frame);
  return handle;
}

void Scheduler::AdvanceFrame() {
  ++frame_;
  now_ = TimeAtFrame(frame_);
}

void Scheduler::RunDue() {
  due_.ForEachLinkedBefore([this](detail::WaitNode& node) {
    if (IsDue(node)) ResumeWaiting(node);
  });
}

void Scheduler::RunEndOfFrame() {
  end_of_frame_.ForEachLinkedBefore([this](detail::WaitNode& node) { ResumeWaiting(node); });
}

Scheduler::Wait Scheduler::Seconds(double seconds) {
  if (!(seconds > 0)) return WaitTicks(0);
  const double ticks = seconds * static_cast<double>(kTicksPerSecond);
  if (ticks >= static_cast<double>(detail::kNeverDue)) return WaitTicks(detail::kNeverDue);
  return WaitTicks(SecondsToTicks(seconds));
}

Scheduler::Wait Scheduler::WaitTicks(Ticks ticks) {
  return Wait(*this, detail::WaitKind::Time, std::max<Ticks>(ticks, 0), nullptr);
}

Scheduler::Wait Scheduler::NextFrame() { return WaitTicks(0); }

Scheduler::Wait Scheduler::UntilCondition(std::function<bool()> condition) {
  if (!condition) throw std::invalid_argument("Scheduler::Until: empty condition");
  return Wait(*this, detail::WaitKind::Condition, 0, std::move(condition));
}

Scheduler::Wait Scheduler::EndOfFrame() {
  return Wait(*this, detail::WaitKind::EndOfFrame, 0, nullptr);
}

void Scheduler::BeginWait(Task::Handle frame, Wait& wait) {
  const detail::TaskRecord* record = frame.promise().record;
  if (record == nullptr || record->scheduler != this) {
    throw std::logic_error("a task waited on a scheduler other than the one running it");
  }
  detail::WaitNode& node = frame.promise().wait;
  node.kind = wait.kind_;
  node.began_frame = frame_;
  node.due_time = wait.ticks_ >= detail::kNeverDue - now_ ? detail::kNeverDue : now_ + wait.ticks_;
  node.condition = std::move(wait.condition_);
  node.frame = frame.address();
  (node.kind == detail::WaitKind::EndOfFrame ? end_of_frame_ : due_).PushBack(node);
}

bool Scheduler::IsDue(detail::WaitNode& node) {
  if (node.began_frame >= frame_) return false;
  if (node.kind == detail::WaitKind::Time) return now_ >= node.due_time;

  // The condition is the task's own code: while it runs, a Stop of the task is deferred as it is
  // during any other step, so the condition is never destroyed under itself.
  detail::TaskRecord& record = *Task::Handle::from_address(node.frame).promise().record;
  record.running = true;
  bool due = false;
  try {
    due = node.condition();
  } catch (...) {
    record.running = false;
    Finish(record);
    throw;
  }
  record.running = false;
  if (record.stop_requested) {
    Finish(record);
    return false;
  }
  return due;
}

void Scheduler::ResumeWaiting(detail::WaitNode& node) {
  const Task::Handle frame = Task::Handle::from_address(node.frame);
  node.list->Remove(node);
  node.condition = nullptr;
  Resume(*frame.promise().record, frame);
}

// Resumes `frame` and, each time the resumed frame finishes, the frame that awaited it, from this
// loop rather than by symmetric transfer, so a deep or long chain never grows the stack.
void Scheduler::Resume(detail::TaskRecord& record, Task::Handle frame) {
  record.running = true;
  frame.resume();
  while (frame.done() && frame.promise().parent) {
    frame = frame.promise().parent;
    frame.promise().child = {};
    frame.resume();
  }
  record.running = false;

  const bool root_finished = frame.done();
  if (!root_finished && !record.stop_requested) return;
  const std::exception_ptr error = root_finished ? frame.promise().exception : nullptr;
  Finish(record);
  if (error) std::rethrow_exception(error);
}

void Scheduler::Stop(detail::TaskRecord& record) {
  if (record.finished) return;
  if (record.running) {
    record.stop_requested = true;
    return;
  }
  Finish(record);
}

void Scheduler::Finish(detail::TaskRecord& record) {
  record.finished = true;
  const std::size_t index = record.index;
  const std::shared_ptr<detail::TaskRecord> keep = std::move(tasks_[index]);
  if (index + 1 != tasks_.size()) {
    tasks_[index] = std::move(tasks_.back());
    tasks_[index]->index = index;
  }
  tasks_.pop_back();
  // Leaving this scope destroys the task's frames; their destructors may stop or start tasks.
}

}  // namespace sf
