// A writer killed at random moments: every reopen finds an intact store holding the last value
// the writer saw committed, or the one it was committing, and never goes backwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/support/killed_writer.h"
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

TEST(SqlitePrefsStoreCrash, KilledWriterLeavesTheLastOrPreviousCommit) {
  testing::TempFolder folder;
  const auto db = folder.path() / "profile.db";
  Random random(20240611);
  std::int32_t previous = 0;

  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE(kill);
    const std::int32_t reported =
        testing::RunAndKill([&db](int reportFd) { RunWriter(db, reportFd); }, random);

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
