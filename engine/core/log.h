#pragma once
// The debug log. Game code writes plain lines to it (some with fixed texts that tests assert);
// sinks decide where they go: standard error in the apps, memory in tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

enum class LogLevel { Debug, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Keeps every line; tests read them back.
class MemoryLogSink final : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string line;
  };
  void Write(LogLevel level, std::string_view line) override;
  const std::vector<Entry>& entries() const { return entries_; }
  bool Contains(std::string_view line) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

// Writes each line to standard error, errors marked as such.
class StderrLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

// Fans lines out to any number of sinks it does not own. A log with no sink drops lines.
class Log {
 public:
  void AddSink(LogSink& sink) { sinks_.push_back(&sink); }
  void RemoveSink(LogSink& sink);
  void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }
  void Write(LogLevel level, std::string_view line);

 private:
  std::vector<LogSink*> sinks_;
};

}  // namespace sf
