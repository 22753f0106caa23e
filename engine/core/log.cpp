/*
 * Passes each log line to the registered sinks in the order they were added.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace sf {

void MemoryLogSink::Write(LogLevel level, std::string_view line) {
  entries_.push_back({level, std::string(line)});
}

bool MemoryLogSink::Contains(std::string_view line) const {
  // Matches a whole line, not part of one.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.line == line; });
}

void StderrLogSink::Write(LogLevel level, std::string_view line) {
  // A string_view need not end in a null character, so the length is passed explicitly.
  std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
               static_cast<int>(line.size()), line.data());
}

void Log::RemoveSink(LogSink& sink) {
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end());
}

void Log::Write(LogLevel level, std::string_view line) {
  // A sink must not add or remove sinks from its Write, as that would invalidate this loop.
  for (LogSink* sink : sinks_) sink->Write(level, line);
}

}  // namespace sf
