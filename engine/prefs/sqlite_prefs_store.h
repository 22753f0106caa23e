#pragma once
// The preference store on the device: one SQLite file in WAL mode with synchronous=NORMAL. Each
// write is its own transaction, committed before the call returns, so the last completed write
// survives the process being killed (a power loss may roll back the last few). Reads and writes
// use statements prepared once.
//
// File format: one table `prefs(key TEXT PRIMARY KEY, kind INTEGER, value)`; kind 1 is a 32-bit
// integer, 2 a float (NULL value: NaN, which SQLite cannot store as REAL), 3 a string.
//
// The WAL is folded back into the database by Checkpoint() (the game calls it at scene changes)
// and on destruction; the automatic checkpoint is pushed far out so that it never stalls a frame
// that writes, while still bounding the WAL if Checkpoint() is never called.
//
// Lifetime: the Log passed in must outlive the store. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sf {

class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens the store at `path`, creating its folder and file when missing.
  //
  // A file that is not a readable store (not a database, corrupt, or holding another schema) is
  // never wiped: it is renamed to "<name>.damaged-<seconds since 1970>" (its -wal and -shm files
  // alongside), an error line goes to `log`, a fresh store is started and damagedFileMovedTo()
  // names the kept file. A path that cannot be opened at all (a folder, no permission) throws
  // DataError naming the path, and leaves whatever is there untouched.
  SqlitePrefsStore(std::filesystem::path path, Log& log);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  // Reads and writes throw DataError naming the file when SQLite fails (disk full, the file
  // locked by another process): a failed write is never reported as done, and a failed read
  // never passes for an absent key that the caller would then overwrite with a default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;

  // Moves the WAL's contents into the database file and truncates the WAL. A failure is logged,
  // not thrown: the data is safe in the WAL either way.
  void Checkpoint();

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
  // Runs one of the upserts for `key`; `bindValue` binds parameter 2.
  template <typename BindValue>
  void Write(sqlite3_stmt* upsert, std::string_view key, BindValue bindValue);

  std::filesystem::path path_;
  Log& log_;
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
