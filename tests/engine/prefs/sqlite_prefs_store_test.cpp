// The SQLite store's own promises: it persists, it creates its folder, it never wipes a damaged
// file, and it reports failures instead of pretending a write happened.

#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs. sink_ is declared before log_, so it
  // also outlives the log it is added to.
  SqlitePrefsStoreTest() { log_.AddSink(sink_); }

  std::filesystem::path DbPath() const { return folder_.path() / "profile.db"; }

  testing::TempFolder folder_;
  MemoryLogSink sink_;
  Log log_;
};

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, and the calling test goes on. sqlite3_open creates a
  // missing file, which the foreign-table case below relies on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The inner blocks destroy one store before the next opens, so values have to come from disk.
TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopening) {
  {
    SqlitePrefsStore store(DbPath(), log_);
    store.SetInt("Coin", 970);
    store.SetInt("PassLevel", 2);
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
    // The type is stored with the value: after reopening, an integer still reads as absent when
    // asked for as a string.
    EXPECT_EQ(store.GetString("Coin", "typed"), "typed");
    store.DeleteAll();
  }
  SqlitePrefsStore store(DbPath(), log_);
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_FALSE(store.damagedFileMovedTo());
  // Opening, writing and deleting in the normal way must log nothing.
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
  // Here the parent is a regular file, so the missing-folder step cannot succeed; in the other
  // case the path itself is a folder.
  const auto underAFile = folder_.Write("plain-file", "x") / "profile.db";
  for (const auto& path : {folderPath, underAFile}) {
    try {
      SqlitePrefsStore store(path, log_);
      ADD_FAILURE() << "opened " << path;
    } catch (const DataError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  // The folder must not be treated as a damaged database and moved aside.
  EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

TEST_F(SqlitePrefsStoreTest, CheckpointEmptiesTheWal) {
  // += appends text without a separator, giving profile.db-wal; the / operator would name a file
  // inside a folder.
  const auto wal = std::filesystem::path(DbPath()) += "-wal";
  {
    SqlitePrefsStore store(DbPath(), log_);
    for (int i = 0; i < 50; ++i) store.SetInt("LevelStar" + std::to_string(i), i % 4);
    // Shows that the writes really reached the WAL, so that the zero size after the checkpoint
    // means something. Both sizes are taken while the store is open, because SQLite normally
    // removes the WAL when the last connection closes.
    EXPECT_GT(std::filesystem::file_size(wal), 0u);
    store.Checkpoint();
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store.GetInt("LevelStar49"), 1);
  }
  SqlitePrefsStore store(DbPath(), log_);
  EXPECT_EQ(store.GetInt("LevelStar10"), 2);
}

// Another process holding the write lock: the write fails loudly and changes nothing.
TEST_F(SqlitePrefsStoreTest, BlockedWriteThrowsAndKeepsTheOldValue) {
  SqlitePrefsStore store(DbPath(), log_);
  store.SetInt("Coin", 100);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // The second connection holds the write lock until its COMMIT below. In WAL mode this does not
  // block readers, so the store can still read the old value in between.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    store.SetInt("Coin", 50);
    ADD_FAILURE() << "a blocked write reported success";
  } catch (const DataError& error) {
    EXPECT_EQ(error.source(), DbPath().string());
  }
  EXPECT_EQ(store.GetInt("Coin"), 100);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The same store must write again once the lock is gone; one failed write does not disable it.
  store.SetInt("Coin", 50);
  EXPECT_EQ(store.GetInt("Coin"), 50);
}

struct Damage {
  const char* name;
  // Turns the file at the path into a damaged one.
  std::function<void(const std::filesystem::path&)> apply;
};

std::string RandomBytes(std::size_t count) {
  // The fixed seed makes every run damage the files with the same bytes.
  Random random(77);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
  return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete when the caller reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void WriteFullStore(const std::filesystem::path& file) {
  Log quiet;
  SqlitePrefsStore store(file, quiet);
  // 400 values of 64 bytes are 25600 bytes of data, well over the 4096 bytes that the damage below
  // leaves intact. Destroying the store on return closes the file before it is edited.
  for (int i = 0; i < 400; ++i) store.SetString("CatTaskValue" + std::to_string(i), RandomBytes(64));
}

// A damaged file is kept byte for byte beside a fresh store, and the player is told in the log.
TEST_F(SqlitePrefsStoreTest, DamagedFileIsMovedAsideNeverWiped) {
  const Damage damages[] = {
      {"random bytes", [](const auto& file) { WriteBytes(file, RandomBytes(8192)); }},
      {"random bytes after a valid header",
       [](const auto& file) {
         WriteFullStore(file);
         std::string bytes = testing::ReadFile(file);
         // The noise covers everything after the first 4096 bytes and keeps the file's size. A
         // file shorter than that would make this unsigned subtraction wrap around.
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
    // Read before the store opens, because opening moves the file away.
    const std::string damagedBytes = testing::ReadFile(path);
    // Drops entries from earlier rows, so the single entry expected below belongs to this one.
    sink_.Clear();
    {
      SqlitePrefsStore store(path, log_);
      ASSERT_TRUE(store.damagedFileMovedTo());
      const auto kept = *store.damagedFileMovedTo();
      EXPECT_EQ(kept.parent_path(), path.parent_path());
      EXPECT_EQ(kept.filename().string().rfind("profile.db.damaged-", 0), 0u) << kept;
      // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary bytes.
      EXPECT_TRUE(testing::ReadFile(kept) == damagedBytes) << "the kept file differs";

      ASSERT_EQ(sink_.entries().size(), 1u);
      EXPECT_EQ(sink_.entries()[0].level, LogLevel::Error);
      EXPECT_NE(sink_.entries()[0].line.find(kept.string()), std::string::npos);

      EXPECT_FALSE(store.HasKey("CatTaskValue0"));
      store.SetInt("Coin", 1000);
    }
    // The first store is closed by now. Its replacement file must open as a healthy one, with the
    // new value in it and nothing moved aside again.
    SqlitePrefsStore reopened(path, log_);
    EXPECT_FALSE(reopened.damagedFileMovedTo());
    EXPECT_EQ(reopened.GetInt("Coin"), 1000);
  }
}

}  // namespace
}  // namespace sf
