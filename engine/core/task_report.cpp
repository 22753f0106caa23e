// Scheduler::DescribeTasks: what every running task waits for, one line per started task.

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "engine/core/scheduler.h"
#include "engine/core/task_record.h"

namespace sf {
namespace {

// The last folder and the file name: enough to find the place, short enough to read.
std::string_view ShortPath(std::string_view path) {
  // Keeps what follows the second-last slash: in "/src/game/board.cpp" the slashes found are at 9
  // and 4, giving "game/board.cpp". With fewer than two slashes the path comes back whole. The
  // zero test keeps `file - 1` from wrapping round to npos, which would search the whole path
  // again.
  const std::size_t file = path.rfind('/');
  if (file == std::string_view::npos || file == 0) return path;
  const std::size_t folder = path.rfind('/', file - 1);
  return folder == std::string_view::npos ? path : path.substr(folder + 1);
}

std::string RootName(const detail::TaskRecord& record, const Task::Handle root) {
  if (root.promise().name != nullptr) return root.promise().name;
  return fmt::format("task started at {}:{}", ShortPath(record.started_at.file),
                     record.started_at.line);
}

std::string WhatItWaitsFor(const detail::TaskRecord& record, const detail::WaitNode& wait,
                           Ticks now) {
  // Tested first: a task in the middle of a step is not suspended, so its wait node tells nothing
  // about it.
  if (record.running) return "is running";
  if (!wait.IsLinked()) return "waits for nothing";
  switch (wait.kind) {
    case detail::WaitKind::Condition:
      return fmt::format("waits for a condition (since frame {})", wait.began_frame);
    case detail::WaitKind::EndOfFrame:
      return "waits for the end of the frame";
    case detail::WaitKind::Time:
      break;
  }
  // Must precede the arithmetic below, which would print the largest tick value as a number of
  // seconds.
  if (wait.due_time == detail::kNeverDue) return "waits for ever";
  if (wait.due_time == TimeAtFrame(wait.began_frame)) return "waits for the next frame";
  // Clamped because a wait can be past due but not yet resumed; it then shows 0.000 s rather than
  // a negative time.
  return fmt::format("waits {:.3f} s more (until {:.3f} s)",
                     TicksToSeconds(std::max<Ticks>(wait.due_time - now, 0)),
                     TicksToSeconds(wait.due_time));
}

}  // namespace

std::vector<std::string> Scheduler::DescribeTasks() const {
  std::vector<const detail::TaskRecord*> records;
  for (const auto& record : tasks_) records.push_back(record.get());
  // Sorts pointers, so the scheduler's list and the positions its records keep in `index` stay as
  // they are.
  std::ranges::sort(records, {}, &detail::TaskRecord::sequence);

  std::vector<std::string> lines;
  for (const detail::TaskRecord* record : records) {
    Task::Handle frame = record->root.handle_;
    std::string line = RootName(*record, frame);
    // Walks down to the innermost frame, the one that holds the real wait. Each step ends in
    // "which", so the last phrase completes the sentence: "Intro waits for the task Fade, which
    // waits for the end of the frame".
    for (; frame.promise().child; frame = frame.promise().child) {
      const char* child = frame.promise().child.promise().name;
      line += child == nullptr ? " waits for an unnamed task, which"
                               : fmt::format(" waits for the task {}, which", child);
    }
    line += ' ' + WhatItWaitsFor(*record, frame.promise().wait, now_);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace sf
