// A writer killed at random moments: every reopen finds an intact store holding the last value
// the writer saw committed, or the one it was committing, and never goes backwards.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

constexpr const char* kCounter = "counter";
constexpr const char* kNote = "note";

// The child: counts on from the stored value, writing the note first and the counter second,
// and reports each committed counter through the pipe. Checkpoints now and then so kills land
// inside checkpoints too. Never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& db, int reportFd) {
  try {
    Log log;
    SqlitePrefsStore store(db, log);
    for (std::int32_t i = store.GetInt(kCounter) + 1;; ++i) {
      store.SetString(kNote, std::to_string(i));
      store.SetInt(kCounter, i);
      if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
      if (i % 64 == 0) store.Checkpoint();
    }
  } catch (...) {
    _exit(2);
  }
}

// The last counter the child reported; 0 when it reported none.
std::int32_t LastReported(int readFd) {
  std::int32_t last = 0;
  std::int32_t value = 0;
  while (read(readFd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

TEST(SqlitePrefsStoreCrash, KilledWriterLeavesTheLastOrPreviousCommit) {
  testing::TempFolder folder;
  const auto db = folder.path() / "profile.db";
  Random random(20240611);
  std::int32_t previous = 0;

  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE(kill);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(db, fds[1]);
    }
    close(fds[1]);
    std::int32_t first = 0;
    ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with " << WEXITSTATUS(status);
    const std::int32_t reported = std::max(first, LastReported(fds[0]));
    close(fds[0]);

    MemoryLogSink sink;
    Log log;
    log.AddSink(sink);
    SqlitePrefsStore store(db, log);
    ASSERT_FALSE(store.damagedFileMovedTo()) << sink.entries().front().line;
    const std::int32_t counter = store.GetInt(kCounter);
    EXPECT_TRUE(counter == reported || counter == reported + 1)
        << counter << " after the writer reported " << reported;
    EXPECT_GE(counter, previous);
    const std::int32_t note = std::stoi(store.GetString(kNote, "0"));
    EXPECT_TRUE(note == counter || note == counter + 1) << note << " beside " << counter;
    previous = counter;
  }
}

}  // namespace
}  // namespace sf
