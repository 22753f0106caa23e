#pragma once
// The preference store on the device: one SQLite file in WAL mode with synchronous=NORMAL. Each
// write (or Batch of writes) is one transaction, committed before the call returns, so the last
// completed write survives the process being killed (a power loss may roll back the last few).
// Reads and writes use statements prepared once.
//
// One game at a time: the store holds an exclusive lock on "<name>.lock" while it lives, and a
// second store on the same file is refused (ProfileInUse). Another process holding SQLite's own
// write lock is waited for up to kBusyTimeoutMs.
//
// A write the file refuses (the disk full, the file locked for longer) is never lost and never
// half done: it stays in memory (reads see it), later writes join it, an error line goes to the
// log, savingFails() turns true, and the whole set is committed in one transaction at the next
// attempt: a write at least kRetrySeconds after the last failure, Checkpoint(), or destruction.
//
// File format: one table `prefs(key TEXT PRIMARY KEY, kind INTEGER, value)`; kind 1 is a 32-bit
// integer, 2 a float (NULL value: NaN, which SQLite cannot store as REAL), 3 a string.
//
// The WAL is folded back into the database by Checkpoint() (the game calls it at scene changes)
// and on destruction; the automatic checkpoint is pushed far out so that it never stalls a frame
// that writes, while still bounding the WAL if Checkpoint() is never called.
//
// Lifetime: the Log passed in must outlive the store. Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/prefs/pending_writes.h"
#include "engine/prefs/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sf {

// The profile is held by another store (another copy of the game).
class ProfileInUse : public DataError {
 public:
  using DataError::DataError;
};

class SqlitePrefsStore final : public PrefsStore {
 public:
  static constexpr int kBusyTimeoutMs = 2000;
  static constexpr double kRetrySeconds = 10.0;

  // Opens the store at `path`, creating its folder and file when missing.
  //
  // A file that is not a readable store (not a database, corrupt, or holding another schema) is
  // never wiped: it is renamed to "<name>.damaged-<seconds since 1970>" (its -wal and -shm files
  // alongside), an error line goes to `log`, a fresh store is started and damagedFileMovedTo()
  // names the kept file. A path that cannot be opened at all (a folder, no permission) throws
  // DataError naming the path, and leaves whatever is there untouched; a profile another store
  // holds throws ProfileInUse. `busyTimeoutMs` is how long a write waits for another process.
  SqlitePrefsStore(std::filesystem::path path, Log& log, int busyTimeoutMs = kBusyTimeoutMs);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // Reads throw DataError naming the file when SQLite fails, so a failed read never passes for
  // an absent key that the caller would then overwrite with a default. Writes that fail are kept
  // (see above).
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;
  void Batch(const std::function<void()>& writes) override;

  // Commits what is kept in memory, then moves the WAL's contents into the database file and
  // truncates the WAL. A failure is logged, not thrown: the data is safe either way.
  void Checkpoint();

  // Some writes could not be committed yet and are kept in memory.
  bool savingFails() const { return savingFails_; }

  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file found at construction was moved; empty when the file was sound.
  const std::optional<std::filesystem::path>& damagedFileMovedTo() const { return damagedMovedTo_; }

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  class BoundStatement;

  void Lock();
  void Open();
  void CheckReadable();
  void Close();
  void MoveDamagedFileAside(std::string_view why);
  Statement Prepare(std::string_view sql);
  void Exec(std::string_view sql);
  [[noreturn]] void Fail(std::string_view what) const;

  // The stored value of `key` decoded by `decode` when its kind is `kind`, else nothing.
  template <typename T, typename Decode>
  std::optional<T> Read(std::string_view key, int kind, Decode decode) const;
  // Whether memory decides what `key` reads (a pending write of it, or a pending DeleteAll),
  // and its pending value when that is a `T`.
  bool Kept(std::string_view key) const;
  template <typename T>
  const T* KeptValue(std::string_view key) const;
  void Store(std::string_view key, PendingValue value);
  // Commits every pending write in one transaction unless a recent failure says to wait;
  // `now` forces the attempt.
  void TryCommit(bool now);
  bool Commit();
  bool Upsert(const std::string& key, const PendingValue& value);

  std::filesystem::path path_;
  Log& log_;
  int busyTimeoutMs_;
  int lockFd_ = -1;
  PendingWrites pending_;
  int batchDepth_ = 0;
  bool savingFails_ = false;
  std::chrono::steady_clock::time_point lastFailure_;
  std::optional<std::filesystem::path> damagedMovedTo_;
  // Declared before the statements so that they are finalized before the database closes.
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement select_;
  Statement upsertInt_;
  Statement upsertFloat_;
  Statement upsertString_;
  Statement deleteAll_;
};

}  // namespace sf
