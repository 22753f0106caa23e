/*
 * Checks that a Log passes each line and its level to the sinks attached at that moment, and that
 * a line written with no sink is dropped. MemoryLogSink keeps lines for lookup, and StderrLogSink
 * prints them.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace sf {
namespace {

TEST(LogTest, FansLinesOutToEverySinkUntilRemoved) {
  Log log;
  log.Debug("dropped: no sink yet");
  MemoryLogSink first;
  MemoryLogSink second;
  log.AddSink(first);
  log.AddSink(second);
  log.Debug("-----GamePaused = true;--------------------");
  log.Error("level 7 failed to load");
  log.RemoveSink(first);
  log.Debug("only second");

  ASSERT_EQ(first.entries().size(), 2u);
  EXPECT_EQ(first.entries()[0].level, LogLevel::Debug);
  EXPECT_EQ(first.entries()[1].level, LogLevel::Error);
  EXPECT_EQ(first.entries()[1].line, "level 7 failed to load");
  EXPECT_TRUE(first.Contains("-----GamePaused = true;--------------------"));
  EXPECT_FALSE(first.Contains("-----GamePaused = true;"));  // whole lines only
  EXPECT_FALSE(first.Contains("only second"));
  EXPECT_FALSE(first.Contains("dropped: no sink yet"));
  // The two shared lines plus the one written after first was removed.
  EXPECT_EQ(second.entries().size(), 3u);

  second.Clear();
  EXPECT_TRUE(second.entries().empty());
}

TEST(LogTest, StderrSinkMarksErrors) {
  StderrLogSink sink;
  testing::internal::CaptureStderr();
  sink.Write(LogLevel::Debug, "plain");
  sink.Write(LogLevel::Error, "bad");
  // An error gets a prefix, a debug line does not, and both end in a newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "plain\nerror: bad\n");
}

}  // namespace
}  // namespace sf
