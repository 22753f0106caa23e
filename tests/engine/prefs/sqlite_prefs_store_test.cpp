// The SQLite store's own promises: it persists, it creates its folder, it never wipes a damaged
// file, it waits for another program briefly, keeps what the file refuses and commits it whole,
// and it is one game's at a time.

#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

// These tests drive the store against a real database file in a temporary folder and check it from
// two sides: by opening a second store on the same path, and through plain SQLite connections that
// see only what has been committed. A store claims its file for as long as it lives, so the inner
// blocks end one store before the next opens that path. Whatever a store logs lands in a memory
// sink, which lets the tests count errors or demand silence.
class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  SqlitePrefsStoreTest() { log_.AddSink(sink_); }

  std::filesystem::path DbPath() const { return folder_.path() / "profile.db"; }

  // Members are destroyed in reverse order, so the log goes before the sink it writes to, and the
  // folder goes last.
  testing::TempFolder folder_;
  MemoryLogSink sink_;
  Log log_;
};

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopening) {
  {
    SqlitePrefsStore store(DbPath(), log_);
    store.SetInt("Coin", 970);
    store.SetInt("PassLevel", 2);
    // The second write to the same key must replace the first: 3, not 2, is read after reopening.
    store.SetInt("PassLevel", 3);
    store.SetFloat("volume", 0.25f);
    store.SetString("CatName", "Tom");
  }
  {
    SqlitePrefsStore store(DbPath(), log_);
    EXPECT_EQ(store.GetInt("Coin"), 970);
    EXPECT_EQ(store.GetInt("PassLevel"), 3);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("CatName"), "Tom");
    // The key exists but holds an integer, so reading it as a string gives the caller's default,
    // not "970".
    EXPECT_EQ(store.GetString("Coin", "typed"), "typed");
    store.DeleteAll();
  }
  SqlitePrefsStore store(DbPath(), log_);
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_FALSE(store.damagedFileMovedTo());
  EXPECT_TRUE(sink_.entries().empty());
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingFolders) {
  const auto nested = folder_.path() / "a" / "b" / "profile.db";
  SqlitePrefsStore store(nested, log_);
  store.SetInt("Coin", 5);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

TEST_F(SqlitePrefsStoreTest, UnopenablePathIsADataErrorNamingIt) {
  const auto folderPath = folder_.path() / "is-a-folder";
  std::filesystem::create_directory(folderPath);
  // The parent here is a regular file, so creating missing folders cannot help; the other path
  // fails because it is itself a folder.
  const auto underAFile = folder_.Write("plain-file", "x") / "profile.db";
  for (const auto& path : {folderPath, underAFile}) {
    try {
      SqlitePrefsStore store(path, log_);
      ADD_FAILURE() << "opened " << path;
    } catch (const DataError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  // A folder in the database's place must not be moved aside the way a damaged file is.
  EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

TEST_F(SqlitePrefsStoreTest, CheckpointEmptiesTheWal) {
  // Unlike `/`, `+=` on a path adds no separator, giving "profile.db-wal", the name SQLite uses
  // for its write-ahead log.
  const auto wal = std::filesystem::path(DbPath()) += "-wal";
  {
    SqlitePrefsStore store(DbPath(), log_);
    for (int i = 0; i < 50; ++i) store.SetInt("LevelStar" + std::to_string(i), i % 4);
    // Both sizes are taken while the store is open, because SQLite normally deletes the log when
    // the last connection closes.
    EXPECT_GT(std::filesystem::file_size(wal), 0u);
    store.Checkpoint();
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store.GetInt("LevelStar49"), 1);
  }
  SqlitePrefsStore store(DbPath(), log_);
  EXPECT_EQ(store.GetInt("LevelStar10"), 2);
}

// Another program's connection to the file, holding SQLite's write lock until released.
class OtherWriter {
 public:
  explicit OtherWriter(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  ~OtherWriter() { sqlite3_close(db_); }
  void Hold() {
    // EXCLUSIVE takes the write lock at once; a plain BEGIN would take none until the first
    // statement that needs it.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void Release() { EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }
  // The integer the file holds under `key`, or -1.
  int Stored(const char* key) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    // A missing row and a failed step both give -1, so tests using this store only non-negative
    // numbers.
    const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
    // Finalizing ends the read, so the next call sees newer commits, and lets the destructor's
    // sqlite3_close succeed.
    sqlite3_finalize(select);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(SqlitePrefsStoreTest, AWriteWaitsForAnotherProgramHoldingTheFileBriefly) {
  SqlitePrefsStore store(DbPath(), log_);
  store.SetInt("Coin", 100);
  OtherWriter other(DbPath());
  other.Hold();
  std::thread release([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.Release();
  });
  store.SetInt("Coin", 50);
  // Joining first means the commit is done and only one thread uses the other connection when its
  // value is read.
  release.join();
  EXPECT_FALSE(store.savingFails());
  EXPECT_EQ(other.Stored("Coin"), 50);
}

// The file refusing writes (held too long here; a full disk alike): play goes on from memory,
// and the writes reach the file together, never one without the other.
TEST_F(SqlitePrefsStoreTest, WritesTheFileRefusesAreKeptAndCommittedTogether) {
  // The lock is released further down on this same thread, so waiting could never help; 50 ms
  // makes each refusal quick.
  SqlitePrefsStore store(DbPath(), log_, /*busyTimeoutMs=*/50);
  store.SetInt("Coin", 100);
  OtherWriter other(DbPath());
  other.Hold();
  store.SetInt("Coin", 50);
  store.SetInt("Star", 3);
  EXPECT_TRUE(store.savingFails());
  EXPECT_EQ(store.GetInt("Coin"), 50);
  EXPECT_EQ(store.GetInt("Star"), 3);
  other.Release();
  // Releasing the lock alone flushes nothing: the file still has the old coin and no star until
  // Checkpoint.
  EXPECT_EQ(other.Stored("Coin"), 100);
  EXPECT_EQ(other.Stored("Star"), -1);
  int errors = 0;
  // Each comparison adds 0 or 1; two refused writes must yield one error entry.
  for (const auto& entry : sink_.entries()) errors += entry.level == LogLevel::Error;
  EXPECT_EQ(errors, 1) << "the player's log hears of it once";

  store.Checkpoint();
  EXPECT_FALSE(store.savingFails());
  EXPECT_EQ(other.Stored("Coin"), 50);
  EXPECT_EQ(other.Stored("Star"), 3);
}

TEST_F(SqlitePrefsStoreTest, ABatchReachesTheFileWhole) {
  SqlitePrefsStore store(DbPath(), log_);
  OtherWriter other(DbPath());
  store.Batch([&] {
    store.SetInt("DayCount", 2);
    EXPECT_EQ(store.GetInt("DayCount"), 2);
    // Inside the batch the store reads its own new value while the other connection still finds no
    // row.
    EXPECT_EQ(other.Stored("DayCount"), -1);
    store.SetInt("CatTask1", 7);
  });
  EXPECT_EQ(other.Stored("DayCount"), 2);
  EXPECT_EQ(other.Stored("CatTask1"), 7);
}

TEST_F(SqlitePrefsStoreTest, ASecondCopyOfTheGameIsToldTheProfileIsInUse) {
  {
    const SqlitePrefsStore first(DbPath(), log_);
    try {
      const SqlitePrefsStore second(DbPath(), log_);
      ADD_FAILURE() << "two stores on one profile";
    } catch (const ProfileInUse& error) {
      EXPECT_EQ(error.source(), DbPath().string());
      EXPECT_EQ(error.detail(), "the profile is in use by another copy of the game");
    }
  }
  // The first store ended with the block above, so its claim on the profile must have gone with
  // it.
  EXPECT_NO_THROW(SqlitePrefsStore(DbPath(), log_));
}

struct Damage {
  const char* name;
  // Turns the file at the path into a damaged one.
  std::function<void(const std::filesystem::path&)> apply;
};

// The fixed seed makes every call start the same sequence, so a failure can be repeated.
std::string RandomBytes(std::size_t count) {
  Random random(77);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
  return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // anyone reads the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// 400 values of 64 bytes are 25,600 bytes of data, enough to fill pages well beyond the first 4096
// bytes. The store closes on return, before the caller reads the file.
void WriteFullStore(const std::filesystem::path& file) {
  Log quiet;
  SqlitePrefsStore store(file, quiet);
  for (int i = 0; i < 400; ++i)
    store.SetString("CatTaskValue" + std::to_string(i), RandomBytes(64));
}

// A damaged file is kept byte for byte beside a fresh store, and the player is told in the log.
TEST_F(SqlitePrefsStoreTest, DamagedFileIsMovedAsideNeverWiped) {
  const Damage damages[] = {
      {"random bytes", [](const auto& file) { WriteBytes(file, RandomBytes(8192)); }},
      {"random bytes after a valid header",
       [](const auto& file) {
         WriteFullStore(file);
         std::string bytes = testing::ReadFile(file);
         // The subtraction is unsigned, so the file must be at least 4096 bytes long. A file of
         // 40,960 bytes would get 36,864 bytes of noise, keeping its length and its SQLite header.
         const std::string noise = RandomBytes(bytes.size() - 4096);
         bytes.replace(4096, noise.size(), noise);
         WriteBytes(file, bytes);
       }},
      {"another program's table",
       [](const auto& file) { RunSql(file, "CREATE TABLE prefs(name TEXT, number INTEGER)"); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    testing::TempFolder folder;
    const auto path = folder.path() / "profile.db";
    damage.apply(path);
    // This must be read before the store opens, since opening moves the file away.
    const std::string damagedBytes = testing::ReadFile(path);
    sink_.Clear();
    {
      SqlitePrefsStore store(path, log_);
      // Fatal on failure, because the next line dereferences the optional.
      ASSERT_TRUE(store.damagedFileMovedTo());
      const auto kept = *store.damagedFileMovedTo();
      EXPECT_EQ(kept.parent_path(), path.parent_path());
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(kept.filename().string().rfind("profile.db.damaged-", 0), 0u) << kept;
      EXPECT_TRUE(testing::ReadFile(kept) == damagedBytes) << "the kept file differs";

      ASSERT_EQ(sink_.entries().size(), 1u);
      EXPECT_EQ(sink_.entries()[0].level, LogLevel::Error);
      EXPECT_NE(sink_.entries()[0].line.find(kept.string()), std::string::npos);

      EXPECT_FALSE(store.HasKey("CatTaskValue0"));
      store.SetInt("Coin", 1000);
    }
    SqlitePrefsStore reopened(path, log_);
    EXPECT_FALSE(reopened.damagedFileMovedTo());
    EXPECT_EQ(reopened.GetInt("Coin"), 1000);
  }
}

}  // namespace
}  // namespace sf
