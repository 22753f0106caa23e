/*
 * Keeps typed preferences in an SQLite table, with a set of pending writes in memory in front of
 * it. A setter puts its value into pending_, and TryCommit then writes the whole set in one
 * transaction, at once or, inside a Batch, when the outermost batch ends. If the file refuses, the
 * set stays in memory and a later attempt takes it along. Getters therefore ask pending_ first and
 * the table second. The constructor takes a lock file before it opens the database, and moves a
 * damaged database aside to start a new one.
 */
#include "engine/prefs/sqlite_prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "engine/core/data_error.h"

namespace sf {
namespace {

// These numbers are stored in the kind column of every row, so changing one would make existing
// values read as absent.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

// About 16 MB of WAL at 4 KB pages: far more than the writes between two scene changes.
constexpr int kAutoCheckpointPages = 4000;

// Thrown while opening when the file exists but is not a store we can read.
struct DamagedStore {
  std::string why;
};

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// On an existing key both kind and value are overwritten, which is how a write of another type
// replaces the old one.
std::string UpsertSql(int kind) {
  return fmt::format(
      "INSERT INTO prefs(key, kind, value) VALUES(?1, {}, ?2) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
      kind);
}

// Appends to the file name without a separator: "prefs.db" and ".lock" give "prefs.db.lock".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

}  // namespace

// sqlite3_close refuses to close a connection that still has unfinalized statements, so these must
// be gone first; Close sees to that order.
void SqlitePrefsStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqlitePrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

// One use of a prepared statement with the key bound as parameter 1; resets it when done so the
// next use starts clean, whatever happened in between.
class SqlitePrefsStore::BoundStatement {
 public:
  // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the key's bytes must
  // outlive this object.
  BoundStatement(const SqlitePrefsStore& store, sqlite3_stmt* statement, std::string_view key)
      : store_(store), statement_(statement) {
    Check(
        sqlite3_bind_text(statement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
  }
  ~BoundStatement() {
    // A SELECT left on a row would keep its read transaction open, which can hold back a
    // checkpoint. Clearing the bindings also drops the pointer to the caller's key.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  BoundStatement(const BoundStatement&) = delete;
  BoundStatement& operator=(const BoundStatement&) = delete;

  void Check(int resultCode) const {
    if (resultCode != SQLITE_OK) store_.Fail("cannot bind a value");
  }
  // True when a row came back, false when there is none.
  bool StepRow() const {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) store_.Fail("cannot read");
    return false;
  }

 private:
  const SqlitePrefsStore& store_;
  sqlite3_stmt* statement_;
};

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path path, Log& log, int busyTimeoutMs)
    : path_(std::move(path)), log_(log), busyTimeoutMs_(busyTimeoutMs) {
  std::error_code error;
  // A bare file name has no parent path and needs no folder.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
  if (error) {
    throw DataError(path_.string(), "cannot create its folder: " + error.message());
  }
  if (std::filesystem::is_directory(path_, error)) {
    throw DataError(path_.string(), "is a folder, not a preference file");
  }
  // The lock comes before the first look at the database, so a second copy of the game cannot
  // open, repair or move a file that is in use.
  Lock();
  try {
    Open();
  } catch (const DamagedStore& damaged) {
    // Tried once only. DamagedStore is local to this file, so a second failure is turned into a
    // DataError that callers can catch.
    MoveDamagedFileAside(damaged.why);
    try {
      Open();
    } catch (const DamagedStore& again) {
      throw DataError(path_.string(), "a fresh store is unreadable too: " + again.why);
    }
  }
}

SqlitePrefsStore::~SqlitePrefsStore() {
  // The order matters: the checkpoint still needs the statements and the connection, and the lock
  // goes last so that no other copy gets in while this one is writing.
  Checkpoint();
  Close();
  if (lockFd_ >= 0) ::close(lockFd_);  // closing the lock file releases its lock
}

// The lock sits on a file of its own, which stays in place when a damaged database is renamed. The
// system drops it when the process dies, so a killed game leaves no stale lock. LOCK_NB makes a
// second copy fail at once instead of waiting.
void SqlitePrefsStore::Lock() {
  const std::filesystem::path lockFile = WithSuffix(path_, ".lock");
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    throw DataError(lockFile.string(), fmt::format("cannot open: {}", std::strerror(errno)));
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int why = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (why == EWOULDBLOCK) {
      throw ProfileInUse(path_.string(), "the profile is in use by another copy of the game");
    }
    throw DataError(lockFile.string(), fmt::format("cannot lock: {}", std::strerror(why)));
  }
}

void SqlitePrefsStore::Open() {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // SQLite hands out a handle even on failure; it must be closed too
  if (rc != SQLITE_OK) Fail("cannot open");
  sqlite3_extended_result_codes(db_.get(), 1);
  sqlite3_busy_timeout(db_.get(), busyTimeoutMs_);

  // The checks only read, so a damaged file is kept exactly as it was found; the settings and
  // the table come after them.
  CheckReadable();

  // In WAL mode with NORMAL, a commit is not synced to disk each time. It survives the process
  // being killed; a power cut may lose the latest commits but does not corrupt the file.
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec(fmt::format("PRAGMA wal_autocheckpoint={}", kAutoCheckpointPages));
  // The value column has no declared type, so SQLite keeps each value in the storage class it was
  // bound with, which the getters check. It may also be NULL, which stands for a NaN float.
  Exec(
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "value) WITHOUT ROWID");
  // Statements are compiled against the schema, so they can be prepared only once the table
  // exists.
  select_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  upsertInt_ = Prepare(UpsertSql(kKindInt));
  upsertFloat_ = Prepare(UpsertSql(kKindFloat));
  upsertString_ = Prepare(UpsertSql(kKindString));
  deleteAll_ = Prepare("DELETE FROM prefs");
}

// Separates damage, which throws DamagedStore and gets the file moved aside, from other trouble
// such as a busy file, which goes through Fail and leaves the file where it is.
void SqlitePrefsStore::CheckReadable() {
  const Statement check = Prepare("PRAGMA quick_check");
  const int stepped = sqlite3_step(check.get());
  if (IsDamage(stepped)) throw DamagedStore{sqlite3_errmsg(db_.get())};
  if (stepped != SQLITE_ROW) Fail("cannot check");
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  const std::string verdict = text ? text : "";
  if (verdict != "ok") throw DamagedStore{"integrity check: " + verdict};

  const Statement table =
      Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  // No such table is fine: the file is new or empty, and Open creates the table next.
  if (sqlite3_step(table.get()) != SQLITE_ROW) return;
  // Preparing is enough to test the layout, since SQLite resolves the column names while
  // compiling. A missing column gives the plain SQLITE_ERROR; any other code is passed on as it
  // is.
  try {
    Prepare("SELECT key, kind, value FROM prefs LIMIT 0");
  } catch (const DataError& error) {
    // A table named prefs without our columns: somebody else's file, or an unknown layout.
    if ((sqlite3_errcode(db_.get()) & 0xff) != SQLITE_ERROR) throw;
    throw DamagedStore{"unexpected table layout: " + error.detail()};
  }
}

// Statements go before the connection they belong to. Resetting an empty handle does nothing, so
// this also works after an Open that stopped halfway.
void SqlitePrefsStore::Close() {
  deleteAll_.reset();
  upsertString_.reset();
  upsertFloat_.reset();
  upsertInt_.reset();
  select_.reset();
  db_.reset();
}

void SqlitePrefsStore::MoveDamagedFileAside(std::string_view why) {
  Close();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::filesystem::path target = WithSuffix(path_, fmt::format(".damaged-{}", seconds));
  // Two moves within one second would collide, so a counter is added: ".damaged-1700000000", then
  // ".damaged-1700000000-1".
  for (int n = 1; std::filesystem::exists(target); ++n) {
    target = WithSuffix(path_, fmt::format(".damaged-{}-{}", seconds, n));
  }
  // The side files move too and keep their suffix behind the new name, so SQLite still pairs them
  // with the moved database, and no old WAL is left beside the fresh one.
  for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
    const auto from = WithSuffix(path_, suffix);
    std::error_code error;
    if (!std::filesystem::exists(from, error)) continue;
    std::filesystem::rename(from, WithSuffix(target, suffix), error);
    if (error) {
      throw DataError(from.string(), "is damaged and cannot be moved aside: " + error.message());
    }
  }
  damagedMovedTo_ = target;
  log_.Error(fmt::format("Preference store {} is damaged ({}); kept it as {} and started afresh",
                         path_.string(), why, target.string()));
}

// Runs only while the store is being opened, so the DamagedStore it may throw ends up in the
// constructor's handlers.
SqlitePrefsStore::Statement SqlitePrefsStore::Prepare(std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc =
      sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  Statement statement(raw);
  if (IsDamage(rc)) throw DamagedStore{sqlite3_errmsg(db_.get())};
  if (rc != SQLITE_OK) Fail(fmt::format("cannot prepare \"{}\"", sql));
  return statement;
}

void SqlitePrefsStore::Exec(std::string_view sql) {
  const Statement statement = Prepare(sql);
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (IsDamage(rc)) throw DamagedStore{sqlite3_errmsg(db_.get())};
  if (rc != SQLITE_DONE) Fail(fmt::format("cannot run \"{}\"", sql));
}

// sqlite3_errmsg describes the latest failed call on the connection, so call this before making
// any other SQLite call.
void SqlitePrefsStore::Fail(std::string_view what) const {
  const char* message = db_ ? sqlite3_errmsg(db_.get()) : "no database";
  throw DataError(path_.string(), fmt::format("{}: {}", what, message));
}

// Gives nothing when the key is absent, when its kind differs, or when decode rejects the value;
// the getters turn all three into the default. decode runs while the statement is still on its
// row, so it must copy out whatever it returns.
template <typename T, typename Decode>
std::optional<T> SqlitePrefsStore::Read(std::string_view key, int kind, Decode decode) const {
  const BoundStatement bound(*this, select_.get(), key);
  if (!bound.StepRow() || sqlite3_column_int(select_.get(), 0) != kind) return std::nullopt;
  return decode(select_.get());
}

// True when pending_ alone decides about the key. After a DeleteAll that is not yet committed this
// holds for every key, or else a row still in the file, say 5 coins, would show through.
bool SqlitePrefsStore::Kept(std::string_view key) const {
  return pending_.Find(key) != nullptr || pending_.deletedAll();
}

template <typename T>
const T* SqlitePrefsStore::KeptValue(std::string_view key) const {
  // Null means either no pending value or one of another type; both lead to the default.
  const PendingValue* value = pending_.Find(key);
  return value != nullptr ? std::get_if<T>(value) : nullptr;
}

// The value is in memory before the commit is tried, so a refused write can still be read back and
// does not throw.
void SqlitePrefsStore::Store(std::string_view key, PendingValue value) {
  pending_.Set(key, std::move(value));
  if (batchDepth_ == 0) TryCommit(false);
}

// The depth counter lets batches nest: inner ones only count down, and the outermost one commits.
void SqlitePrefsStore::Batch(const std::function<void()>& writes) {
  ++batchDepth_;
  try {
    writes();
  } catch (...) {
    // Without this a throwing callback would leave the depth above zero, and later writes would
    // never be committed.
    --batchDepth_;
    throw;
  }
  if (--batchDepth_ == 0) TryCommit(false);
}

// Saves everything pending or leaves all of it pending. After a failure, attempts within
// kRetrySeconds are skipped, so a full disk or a busy file does not cost a wait on every write;
// `now` overrides that pause.
void SqlitePrefsStore::TryCommit(bool now) {
  if (pending_.empty() || !db_) return;
  const auto attempt = std::chrono::steady_clock::now();
  if (savingFails_ && !now &&
      attempt - lastFailure_ < std::chrono::duration<double>(kRetrySeconds)) {
    return;
  }
  if (Commit()) {
    // Cleared only after COMMIT has succeeded; until then this is the only copy of the changes.
    pending_.Clear();
    if (savingFails_) log_.Debug(fmt::format("Preference store {}: saved again", path_.string()));
    savingFails_ = false;
    return;
  }
  // Taken before the ROLLBACK, which would replace the message. If BEGIN itself failed there is
  // nothing to roll back, and that result is ignored.
  const std::string why = sqlite3_errmsg(db_.get());
  sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // Only the first failure of a run is logged, not each retry.
  if (!savingFails_) {
    log_.Error(
        fmt::format("Preference store {}: cannot save ({}); the changes are kept in "
                    "memory and saved once the file takes them",
                    path_.string(), why));
  }
  savingFails_ = true;
  lastFailure_ = attempt;
}

// BEGIN IMMEDIATE asks for the write lock up front, so another writer shows up here and not
// halfway through. On false a transaction may still be open, and the caller must roll it back.
bool SqlitePrefsStore::Commit() {
  if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return false;
  }
  // Must come before the upserts: the pending values were set after the delete and would be wiped
  // by it.
  if (pending_.deletedAll()) {
    const int rc = sqlite3_step(deleteAll_.get());
    sqlite3_reset(deleteAll_.get());
    if (rc != SQLITE_DONE) return false;
  }
  for (const auto& [key, value] : pending_.values()) {
    if (!Upsert(key, value)) return false;
  }
  return sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Picks the statement and the binding by the type the variant holds. The bound pointers lead into
// pending_, which does not change until the statement has been reset.
bool SqlitePrefsStore::Upsert(const std::string& key, const PendingValue& value) {
  sqlite3_stmt* upsert = std::visit(
      [this](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int32_t>) return upsertInt_.get();
        if constexpr (std::is_same_v<V, float>) return upsertFloat_.get();
        if constexpr (std::is_same_v<V, std::string>) return upsertString_.get();
      },
      value);
  const int bound = std::visit(
      [upsert](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int32_t>) return sqlite3_bind_int(upsert, 2, v);
        // NaN is stored as NULL, and GetFloat turns NULL back into NaN.
        if constexpr (std::is_same_v<V, float>) {
          return std::isnan(v) ? sqlite3_bind_null(upsert, 2)
                               : sqlite3_bind_double(upsert, 2, static_cast<double>(v));
        }
        if constexpr (std::is_same_v<V, std::string>) {
          return sqlite3_bind_text(upsert, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
      },
      value);
  const bool done = sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()),
                                      SQLITE_STATIC) == SQLITE_OK &&
                    bound == SQLITE_OK && sqlite3_step(upsert) == SQLITE_DONE;
  // Done on failure as well, since the same statement serves the next key and the next retry.
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  return done;
}

std::int32_t SqlitePrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  if (Kept(key)) {
    const std::int32_t* kept = KeptValue<std::int32_t>(key);
    return kept != nullptr ? *kept : defaultValue;
  }
  const auto value = Read<std::int32_t>(key, kKindInt, [](sqlite3_stmt* row) {
    // Read as 64 bits so the range can be checked; a 32-bit read would turn 4294967297 into 1.
    const sqlite3_int64 stored = sqlite3_column_int64(row, 1);
    // Only an edited file can hold more than 32 bits; such a value is no valid integer here.
    const bool fits = sqlite3_column_type(row, 1) == SQLITE_INTEGER &&
                      stored >= std::numeric_limits<std::int32_t>::min() &&
                      stored <= std::numeric_limits<std::int32_t>::max();
    return fits ? std::optional<std::int32_t>(static_cast<std::int32_t>(stored)) : std::nullopt;
  });
  return value.value_or(defaultValue);
}

void SqlitePrefsStore::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  if (Kept(key)) {
    const float* kept = KeptValue<float>(key);
    return kept != nullptr ? *kept : defaultValue;
  }
  // The kind column has already matched, so this looks only at how the value is stored. A whole
  // number is accepted and converted; text or a blob counts as absent.
  const auto value = Read<float>(key, kKindFloat, [](sqlite3_stmt* row) -> std::optional<float> {
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_FLOAT:
      case SQLITE_INTEGER:
        return static_cast<float>(sqlite3_column_double(row, 1));
      case SQLITE_NULL:
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return std::nullopt;
    }
  });
  return value.value_or(defaultValue);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) { Store(key, value); }

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  if (Kept(key)) {
    const std::string* kept = KeptValue<std::string>(key);
    return kept != nullptr ? *kept : std::string(defaultValue);
  }
  const auto value =
      Read<std::string>(key, kKindString, [](sqlite3_stmt* row) -> std::optional<std::string> {
        if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        // The length comes from SQLite, not from a terminator, so text with a zero byte inside
        // comes back whole.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
      });
  return value ? *value : std::string(defaultValue);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  // Copied, because the pending value can outlive the caller's view.
  Store(key, std::string(value));
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
  // After a pending DeleteAll, only keys set since then exist.
  if (Kept(key)) return pending_.Find(key) != nullptr;
  const BoundStatement bound(*this, select_.get(), key);
  return bound.StepRow();
}

// Also drops writes that were still pending; reads see the empty store at once, even if the file
// refuses the change.
void SqlitePrefsStore::DeleteAll() {
  pending_.DeleteAll();
  if (batchDepth_ == 0) TryCommit(false);
}

// Commits without regard to the retry pause, then moves the WAL into the database file and cuts it
// to zero length. A failed checkpoint is only logged: what was committed is still in the WAL, and
// the destructor, which calls this, must not throw.
void SqlitePrefsStore::Checkpoint() {
  if (!db_) return;
  TryCommit(true);
  if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    log_.Error(fmt::format("Preference store {}: checkpoint failed: {}", path_.string(),
                           sqlite3_errmsg(db_.get())));
  }
}

}  // namespace sf
