#include "engine/store/prefs_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Why an attempt to open failed decides what comes next: a damaged file is moved aside, while one that merely cannot
// be opened this way may still be opened another way.
class DamagedStore : public Error {
 public:
  using Error::Error;
};

class OpenFailure : public Error {
 public:
  using Error::Error;
};

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

[[noreturn]] void FailToOpen(sqlite3* db, int code) {
  const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (IsDamage(code)) throw DamagedStore("{}", message);
  throw OpenFailure("{}", message);
}

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// A statement prepared once and used many times: each use binds, steps and is then reset by a Use guard.
class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(_handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepare(sqlite3* db, std::string_view sql) {
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &_handle,
                              nullptr);
  }

  // Binds views without copying them: they must live until the statement is reset.
  void Bind(int index, std::string_view text) {
    sqlite3_bind_text64(_handle, index, text.data() != nullptr ? text.data() : "", text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  }
  void Bind(int index, std::int64_t number) { sqlite3_bind_int64(_handle, index, number); }

  int Step() { return sqlite3_step(_handle); }

  int ColumnType(int column) const { return sqlite3_column_type(_handle, column); }
  std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(_handle, column); }
  std::string ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column))) : "";
  }

  class Use {
   public:
    explicit Use(Statement& statement) : _statement(statement) {}
    ~Use() {
      sqlite3_reset(_statement._handle);
      sqlite3_clear_bindings(_statement._handle);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Statement& _statement;
  };

 private:
  sqlite3_stmt* _handle = nullptr;
};

// Runs a statement without parameters to its end; the rows are handed to `row`.
template <class Row>
int Run(sqlite3* db, std::string_view sql, Row row) {
  Statement statement;
  int code = statement.Prepare(db, sql);
  if (code != SQLITE_OK) return code;
  while ((code = statement.Step()) == SQLITE_ROW) row(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Run(sqlite3* db, std::string_view sql) {
  return Run(db, sql, [](const Statement&) {});
}

enum class OpenMode {
  ReadWrite,
  ReadOnly,
  // For a folder that is read-only too, where the database cannot even keep its shared-memory file beside it.
  ReadOnlyImmutable,
};

std::string UriPath(const fs::path& file) {
  std::string uri = "file:";
  for (const char letter : file.string()) {
    if (letter == '%' || letter == '?' || letter == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    } else {
      uri += letter;
    }
  }
  return uri;
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

// The files that SQLite keeps beside the store; a journal goes first so that it is never left beside a fresh file,
// into which it would be replayed.
constexpr std::array<std::string_view, 4> kCompanionSuffixes{"-wal", "-shm", "-journal", ""};

fs::path MoveAside(const fs::path& file, const Clock& clock) {
  const std::time_t now = std::chrono::system_clock::to_time_t(clock.Date());
  std::tm utc{};
  gmtime_r(&now, &utc);
  const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                                        utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  fs::path target;
  for (int attempt = 1;; ++attempt) {
    target = WithSuffix(file, ".damaged-" + stamp + (attempt > 1 ? fmt::format("-{}", attempt) : ""));
    bool taken = false;
    for (const std::string_view suffix : kCompanionSuffixes) taken = taken || Exists(WithSuffix(target, suffix));
    if (!taken) break;
  }
  for (const std::string_view suffix : kCompanionSuffixes) {
    const fs::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    std::error_code failure;
    fs::rename(from, WithSuffix(target, suffix), failure);
    if (failure) throw Error("Cannot move the damaged store {} aside: {}", from.string(), failure.message());
  }
  return target;
}

}  // namespace

class PrefsStore::Database {
 public:
  Database(fs::path path, Connection connection) : Path(std::move(path)), Db(std::move(connection)) {}

  static std::unique_ptr<Database> Open(const fs::path& file, const Clock& clock) {
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
    fs::create_directories(file.parent_path(), ignored);
    try {
      return Connect(file);
    } catch (const DamagedStore& damage) {
      const fs::path aside = MoveAside(file, clock);
      LogError("The store {} is damaged ({}); it was moved to {} and a fresh store begins", file.string(),
               damage.what(), aside.string());
      return Connect(file);
    }
  }

  // Reads the key's value; nullopt when it is absent.
  struct Stored {
    int Type = SQLITE_NULL;
    std::int64_t Number = 0;
    std::string Text;
  };

  std::optional<Stored> Read(std::string_view key) {
    const Statement::Use use(Select);
    Select.Bind(1, key);
    const int code = Select.Step();
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) throw Error("Cannot read '{}' from {}: {}", key, Path.string(), Message());
    Stored stored{.Type = Select.ColumnType(0)};
    if (stored.Type == SQLITE_INTEGER) stored.Number = Select.ColumnInt(0);
    if (stored.Type == SQLITE_TEXT) stored.Text = Select.ColumnText(0);
    return stored;
  }

  // Steps a statement that changes the store; `change` says what it does, for the error and for a failing commit.
  void Write(Statement& statement, std::string change) {
    if (Doomed) {
      throw Error("Cannot {} in {}: an earlier write of its transaction failed", change, Path.string());
    }
    const Statement::Use use(statement);
    if (statement.Step() == SQLITE_DONE) {
      if (Depth > 0) Changes.push_back(std::move(change));
      return;
    }
    // SQLite may have undone this statement alone or the whole transaction, as the failure was; half a change must
    // never reach the file either way.
    if (Depth > 0) Doomed = true;
    throw Error("Cannot {} in {}: {}", change, Path.string(), Message());
  }

  // Undoes the whole of the open transactions, where SQLite has not done so already.
  void RollBack() {
    if (sqlite3_get_autocommit(Db.get()) != 0) return;
    const Statement::Use use(Rollback);
    if (Rollback.Step() != SQLITE_DONE) LogError("Cannot undo a transaction in {}: {}", Path.string(), Message());
  }

  std::string Message() const { return sqlite3_errmsg(Db.get()); }

  std::string DescribeChanges() const {
    std::string text;
    for (const std::string& change : Changes) text += (text.empty() ? "" : ", ") + change;
    return text.empty() ? "nothing" : text;
  }

  const fs::path Path;
  const Connection Db;
  bool ReadOnly = false;
  Statement Select, Upsert, Remove, RemoveAll, Savepoint, Release, RollbackTo, Rollback;
  // How many transactions are open, and whether a write in them has failed, so that they can only be undone.
  int Depth = 0;
  bool Doomed = false;
  // What the open transactions have written, to name in a failing commit.
  std::vector<std::string> Changes;

 private:
  static std::unique_ptr<Database> Connect(const fs::path& file) {
    std::string reason;
    for (const OpenMode mode : {OpenMode::ReadWrite, OpenMode::ReadOnly, OpenMode::ReadOnlyImmutable}) {
      // Read as immutable, the file alone would hide whatever its journal holds.
      if (mode == OpenMode::ReadOnlyImmutable) {
        std::error_code missing;
        const std::uintmax_t journal = fs::file_size(WithSuffix(file, "-wal"), missing);
        if (!missing && journal > 0) continue;
      }
      try {
        std::unique_ptr<Database> database = Attempt(file, mode);
        if (database->ReadOnly) {
          LogError("The store {} can only be read{}; changes will not be kept", file.string(),
                   reason.empty() ? "" : " (" + reason + ")");
        } else {
          LogDebug("Opened the store {}", file.string());
        }
        return database;
      } catch (const OpenFailure& failure) {
        if (reason.empty()) reason = failure.what();
      }
    }
    throw Error("Cannot open the store {}: {}", file.string(), reason);
  }

  static std::unique_ptr<Database> Attempt(const fs::path& file, OpenMode mode) {
    int flags = SQLITE_OPEN_EXRESCODE;
    std::string name = file.string();
    if (mode == OpenMode::ReadWrite) {
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
      flags |= SQLITE_OPEN_READONLY;
    }
    if (mode == OpenMode::ReadOnlyImmutable) {
      flags |= SQLITE_OPEN_URI;
      name = UriPath(file) + "?immutable=1";
    }
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    auto database = std::make_unique<Database>(file, Connection(raw));
    if (code != SQLITE_OK) FailToOpen(raw, code);
    // Until the file has passed its checks, closing must leave its journal as it found it, for whoever rescues a
    // damaged store: not folded into the file, not deleted.
    database->KeepJournalOnClose(true);
    database->Prepare(mode);
    database->KeepJournalOnClose(false);
    return database;
  }

  void KeepJournalOnClose(bool keep) {
    int on = keep ? 1 : 0;
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on, nullptr);
    sqlite3_file_control(Db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &on);
  }

  void Prepare(OpenMode mode) {
    sqlite3* db = Db.get();
    // Another copy of the game may be writing for a moment.
    sqlite3_busy_timeout(db, 1000);
    if (mode == OpenMode::ReadWrite) Check(Run(db, "PRAGMA journal_mode=WAL"));
    Check(Run(db, "PRAGMA synchronous=FULL"));

    std::string verdict;
    Check(Run(db, "PRAGMA quick_check(1)", [&](const Statement& row) { verdict = row.ColumnText(0); }));
    if (verdict != "ok") throw DamagedStore("{}", verdict);

    ReadOnly = sqlite3_db_readonly(db, "main") == 1;
    if (!ReadOnly) Check(Run(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"));

    const std::array<std::pair<Statement*, std::string_view>, 8> statements{{
        {&Select, "SELECT value FROM prefs WHERE key = ?1"},
        {&Upsert, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&Remove, "DELETE FROM prefs WHERE key = ?1"},
        {&RemoveAll, "DELETE FROM prefs"},
        {&Savepoint, "SAVEPOINT prefs_change"},
        {&Release, "RELEASE prefs_change"},
        {&RollbackTo, "ROLLBACK TO prefs_change"},
        {&Rollback, "ROLLBACK"},
    }};
    for (const auto& [statement, sql] : statements) {
      const int code = statement->Prepare(db, sql);
      if (code == SQLITE_OK) continue;
      if (IsDamage(code)) FailToOpen(db, code);
      // A database of the wrong shape that can be written is as good as damaged to us; one that cannot be written
      // may simply be new and empty in a read-only place.
      if (ReadOnly) throw OpenFailure("it holds no preferences: {}", Message());
      throw DamagedStore("it is not a store of preferences: {}", Message());
    }
  }

  void Check(int code) const {
    if (code != SQLITE_OK) FailToOpen(Db.get(), code);
  }
};

PrefsStore::PrefsStore(const std::filesystem::path& file, const Clock& clock)
    : _database(Database::Open(file, clock)) {}

PrefsStore::~PrefsStore() = default;

std::filesystem::path PrefsStore::DefaultPath() {
  fs::path folder;
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && fs::path(data).is_absolute()) {
    folder = data;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
      throw Error("Cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    folder = fs::path(home) / ".local" / "share";
  }
  return folder / "vostel" / "prefs.sqlite";
}

const std::filesystem::path& PrefsStore::Path() const { return _database->Path; }

bool PrefsStore::IsReadOnly() const { return _database->ReadOnly; }

bool PrefsStore::HasKey(std::string_view key) const { return _database->Read(key).has_value(); }

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::optional<Database::Stored> stored = _database->Read(key);
  if (stored && stored->Type == SQLITE_TEXT) return stored->Text;
  if (stored) LogWarning("'{}' in {} holds no string; it reads as \"{}\"", key, Path().string(), fallback);
  return std::string(fallback);
}

std::int64_t PrefsStore::GetInt(std::string_view key, std::int64_t fallback) const {
  const std::optional<Database::Stored> stored = _database->Read(key);
  if (stored && stored->Type == SQLITE_INTEGER) return stored->Number;
  if (stored) LogWarning("'{}' in {} holds no integer; it reads as {}", key, Path().string(), fallback);
  return fallback;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  _database->Upsert.Bind(1, key);
  _database->Upsert.Bind(2, value);
  _database->Write(_database->Upsert, fmt::format("store '{}'", key));
}

void PrefsStore::SetInt(std::string_view key, std::int64_t value) {
  _database->Upsert.Bind(1, key);
  _database->Upsert.Bind(2, value);
  _database->Write(_database->Upsert, fmt::format("store '{}'", key));
}

void PrefsStore::DeleteKey(std::string_view key) {
  _database->Remove.Bind(1, key);
  _database->Write(_database->Remove, fmt::format("delete '{}'", key));
}

void PrefsStore::DeleteAll() { _database->Write(_database->RemoveAll, "delete every key"); }

PrefsStore::Transaction::Transaction(PrefsStore& store)
    : _database(*store._database), _level(_database.Depth + 1), _keysBefore(_database.Changes.size()) {
  // A doomed transaction may have been undone by SQLite already, and a savepoint would then begin a new one.
  if (!_database.Doomed) {
    const Statement::Use use(_database.Savepoint);
    if (_database.Savepoint.Step() != SQLITE_DONE) {
      throw Error("Cannot begin a transaction in {}: {}", _database.Path.string(), _database.Message());
    }
  }
  ++_database.Depth;
}

PrefsStore::Transaction::~Transaction() {
  if (!_open) return;
  if (_level == 1) {
    _database.RollBack();
  } else if (!_database.Doomed) {
    for (Statement* statement : {&_database.RollbackTo, &_database.Release}) {
      const Statement::Use use(*statement);
      if (statement->Step() != SQLITE_DONE) {
        LogError("Cannot undo a transaction in {}: {}", _database.Path.string(), _database.Message());
      }
    }
  }
  _database.Changes.resize(_keysBefore);
  End();
}

void PrefsStore::Transaction::End() {
  _open = false;
  if (--_database.Depth == 0) {
    _database.Doomed = false;
    _database.Changes.clear();
  }
}

void PrefsStore::Transaction::Commit() {
  Database& database = _database;
  if (!_open) throw Error("A transaction in {} was committed twice", database.Path.string());
  if (_level != database.Depth) {
    throw Error("A transaction in {} was committed before the one inside it", database.Path.string());
  }
  const std::string changes = database.DescribeChanges();
  std::string failure = "an earlier write of the transaction failed";
  if (!database.Doomed) {
    const Statement::Use use(database.Release);
    if (database.Release.Step() == SQLITE_DONE) {
      End();
      return;
    }
    failure = database.Message();
    database.Doomed = true;
  }
  if (_level == 1) database.RollBack();
  End();
  throw Error("Cannot commit ({}) to {}: {}", changes, database.Path.string(), failure);
}

}  // namespace engine
