/*
 * Keeps a map of keys to int, float or string values in a one-table SQLite file. Open reads all
 * entries once and prepares the statements that Write later uses, so Write needs an Open that
 * succeeded. Write applies a set of changes in one transaction. A file that is damaged, or is not
 * this store, is renamed aside and Load runs once more on a new one; other failures leave the file
 * in place. The connection and both statements are released together in Close.
 */
#include "engine/io/KeyValueFile.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Tells our store from any other SQLite file; bump the version when the layout changes.
constexpr int kApplicationId = 0x53424B56;  // "SBKV"
constexpr int kVersion = 1;
// BLOB affinity converts nothing, so each value keeps its own class: INTEGER, REAL or TEXT.
constexpr char kCreateTable[] = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)";

using RowReader = std::function<void(sqlite3_stmt*)>;

// Runs `sql` and hands each result row to `row`; SQLITE_OK or the failing code.
int ForEachRow(sqlite3* db, const char* sql, const RowReader& row) {
  // A failed prepare leaves `statement` null, skips the loop and returns its code; finalizing null
  // does nothing. SQLITE_DONE is the normal end and is turned into SQLITE_OK.
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) row(statement);
  }
  sqlite3_finalize(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A query without rows leaves `out` as it was, so callers set it first.
int QueryInt(sqlite3* db, const char* sql, int& out) {
  return ForEachRow(db, sql, [&](sqlite3_stmt* row) { out = sqlite3_column_int(row, 0); });
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The byte count is asked for after the text, as fetching the text may convert the value. Using
  // it keeps zero bytes inside a string. The copy is needed because SQLite's pointer lasts only
  // until the next step.
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// Empty for what no getter could return: NULL, BLOB, or a number outside int or float.
std::optional<KeyValue> ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 number = sqlite3_column_int64(row, column);
      if (number < INT_MIN || number > INT_MAX) return std::nullopt;
      return KeyValue(static_cast<int>(number));
    }
    case SQLITE_FLOAT: {
      double number = sqlite3_column_double(row, column);
      // 1e39 is refused because casting it to float would be undefined; an infinity has a float
      // form and passes.
      if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
      return KeyValue(static_cast<float>(number));
    }
    case SQLITE_TEXT:
      return KeyValue(ColumnText(row, column));
    default:
      return std::nullopt;
  }
}

// The text stays owned by the caller until the statement is reset.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // data() is never null, so an empty string is bound as empty text and not as NULL, which the
  // table refuses.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// std::visit picks the overload by the type held, so int, float and string are stored as INTEGER,
// REAL and TEXT. ColumnValue maps these classes back to the same types.
struct ValueBinder {
  sqlite3_stmt* statement;
  int index;
  int operator()(int value) const { return sqlite3_bind_int(statement, index, value); }
  // float -> double is exact, and the file keeps all eight bytes of a REAL.
  int operator()(float value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(const std::string& value) const { return BindText(statement, index, value); }
};

// The year comes first, so names with this stamp sort by time.
std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

// += adds no separator, unlike /: "store" and "-wal" give "store-wal".
std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) { return path += suffix; }

// Looks at the link itself, so a dangling symlink also counts as a name in use.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

void KeyValueFile::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueFile::KeyValueFile(std::filesystem::path path) : path_(std::move(path)) {}

KeyValueFile::~KeyValueFile() { Close(/*checkpoint=*/true); }

std::optional<KeyValueMap> KeyValueFile::Open() {
  KeyValueMap entries;
  std::string reason;
  Outcome outcome = Load(entries, reason);
  if (outcome == Outcome::Damaged) {
    // Closed before the rename, so that no connection still holds the old file. Without a
    // checkpoint the journal stays beside it for MoveAside to take along.
    Close(/*checkpoint=*/false);
    // Load may have read some rows before it met the damage.
    entries.clear();
    if (!MoveAside(reason)) return std::nullopt;
    // The second result is final: if this fails too, even as damaged, nothing more is moved.
    outcome = Load(entries, reason);
  }
  if (outcome == Outcome::Ready) return entries;
  Close(/*checkpoint=*/false);
  Debug::LogError("KeyValueStore: cannot open " + path_.string() + ": " + reason);
  return std::nullopt;
}

KeyValueFile::Outcome KeyValueFile::Load(KeyValueMap& entries, std::string& reason) {
  // SQLite normally sets `db_` even when opening fails, so the message can be read from it and
  // Close is still needed. A file that is no database usually shows up only at the first query, in
  // CheckLayout.
  int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  bool fresh = false;
  Outcome outcome = CheckLayout(fresh, reason);
  if (outcome != Outcome::Ready) return outcome;
  // Switched only now: the switch writes to the file, and a foreign file must stay as it was.
  code = Exec("PRAGMA journal_mode = WAL");
  if (code == SQLITE_OK && fresh) {
    // One transaction for both marks and the table: if it is cut short, the file still counts as
    // fresh. An id without its table would be taken for damage at the next start.
    code = Exec(fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; {}; COMMIT", kApplicationId,
                            kVersion, kCreateTable)
                    .c_str());
  }
  if (code != SQLITE_OK) return Failure(code, reason);
  outcome = ReadEntries(entries, reason);
  if (outcome != Outcome::Ready) return outcome;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  code = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert, nullptr);
  // Owned at once, so Close finalizes it even if the second prepare fails.
  upsert_.reset(upsert);
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
  erase_.reset(erase);
  return code == SQLITE_OK ? Outcome::Ready : Failure(code, reason);
}

// Only reads, so a foreign file is left unchanged. The marks and the table text are compared
// before the integrity check, which has to go through the file.
KeyValueFile::Outcome KeyValueFile::CheckLayout(bool& fresh, std::string& reason) {
  int applicationId = 0;
  int version = 0;
  int objects = 0;
  std::string table;
  int code = QueryInt(db_, "PRAGMA application_id", applicationId);
  if (code == SQLITE_OK) code = QueryInt(db_, "PRAGMA user_version", version);
  if (code == SQLITE_OK) code = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
  if (code == SQLITE_OK) {
    code = ForEachRow(db_, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                      [&](sqlite3_stmt* row) { table = ColumnText(row, 0); });
  }
  if (code != SQLITE_OK) return Failure(code, reason);
  // A new, empty file has id 0 and no objects. A database with id 0 that already has tables is
  // somebody else's and fails the next test.
  fresh = applicationId == 0 && objects == 0;
  if (fresh) return Outcome::Ready;
  if (applicationId != kApplicationId) {
    reason = fmt::format("not a key-value store (application id {})", applicationId);
    return Outcome::Damaged;
  }
  if (version != kVersion) {
    reason = fmt::format("unknown store version {}", version);
    return Outcome::Damaged;
  }
  // SQLite keeps the text of the CREATE statement, so one comparison covers columns, types and
  // constraints. Even a changed space in kCreateTable would make existing stores count as damaged.
  if (table != kCreateTable) {
    reason = "the prefs table is missing or laid out differently";
    return Outcome::Damaged;
  }
  std::string check;
  // The check gives a single "ok" row or one row per problem; only the first is kept for the
  // message.
  code = ForEachRow(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    if (check.empty()) check = ColumnText(row, 0);
  });
  if (code != SQLITE_OK) return Failure(code, reason);
  if (check != "ok") {
    reason = "integrity check failed: " + check;
    return Outcome::Damaged;
  }
  return Outcome::Ready;
}

// A value that cannot be read is left out of the map but stays in the file until its key is
// written or the table is cleared.
KeyValueFile::Outcome KeyValueFile::ReadEntries(KeyValueMap& entries, std::string& reason) {
  int code = ForEachRow(db_, "SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    if (std::optional<KeyValue> value = ColumnValue(row, 1)) {
      entries.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Debug::LogWarning("KeyValueStore: " + path_.string() + " holds a value under \"" + key +
                        "\" that is no int, float or string; reading it as absent");
    }
  });
  return code == SQLITE_OK ? Outcome::Ready : Failure(code, reason);
}

KeyValueFile::Outcome KeyValueFile::Failure(int code, std::string& reason) const {
  reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  // The low byte is the primary code: the extended code 779 (SQLITE_CORRUPT_INDEX) gives 11,
  // SQLITE_CORRUPT. A locked file or an I/O error is only Failed, so a good store is not moved
  // away for it.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged : Outcome::Failed;
}

bool KeyValueFile::MoveAside(const std::string& reason) {
  std::filesystem::path base = WithSuffix(path_, ".damaged-" + UtcStamp());
  std::filesystem::path aside = base;
  // Two moves within one second would share a stamp, so the second gets "-2", the next "-3". The
  // journal's name is tested too, since a rename would overwrite it. It keeps the "-wal" ending
  // after the new name, where SQLite looks for it.
  for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n)
    aside = WithSuffix(base, fmt::format("-{}", n));
  // The journal holds the latest saves and goes along, first: left behind, the fresh store would discard it.
  std::error_code error;
  std::filesystem::path journal = WithSuffix(path_, "-wal");
  if (Exists(journal)) std::filesystem::rename(journal, WithSuffix(aside, "-wal"), error);
  if (!error) std::filesystem::rename(path_, aside, error);
  if (error) {
    Debug::LogError("KeyValueStore: " + path_.string() + " is damaged (" + reason +
                    ") and cannot be moved aside: " + error.message());
    return false;
  }
  Debug::LogError("KeyValueStore: " + path_.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
                  " and started a fresh store");
  return true;
}

// `keys` names what changed: a key found in `values` is stored and one that is absent there is
// deleted. The clearing comes first, so with clearAll, keys {a, b} and values {a: 1} only a
// remains. True means the commit went through.
bool KeyValueFile::Write(bool clearAll, const std::unordered_set<std::string>& keys, const KeyValueMap& values) {
  // IMMEDIATE takes the write lock now, so a busy file fails here and not halfway through the
  // changes.
  int code = Exec("BEGIN IMMEDIATE");
  if (code == SQLITE_OK && clearAll) code = Exec("DELETE FROM prefs");
  for (auto key = keys.begin(); code == SQLITE_OK && key != keys.end(); ++key) {
    auto found = values.find(*key);
    code = Put(*key, found == values.end() ? nullptr : &found->second);
  }
  if (code == SQLITE_OK) code = Exec("COMMIT");
  if (code == SQLITE_OK) return true;
  // Read before the ROLLBACK, which would replace the message.
  std::string reason = sqlite3_errmsg(db_);
  // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; a ROLLBACK
  // would then be an error.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  Debug::LogError(fmt::format("KeyValueStore: cannot save to {}: {}; {} changes stay pending", path_.string(), reason,
                              keys.size() + (clearAll ? 1 : 0)));
  return false;
}

// A null `value` deletes the key. Both statements take the key as parameter 1, and deleting a key
// that is not stored succeeds.
int KeyValueFile::Put(const std::string& key, const KeyValue* value) {
  sqlite3_stmt* statement = value != nullptr ? upsert_.get() : erase_.get();
  int code = BindText(statement, 1, key);
  if (code == SQLITE_OK && value != nullptr) code = std::visit(ValueBinder{statement, 2}, *value);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  // Runs after a failure as well: without the reset, the next bind on this statement would be
  // refused. The bindings are cleared because they point into the caller's strings. `code` still
  // holds the result of the step.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int KeyValueFile::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

// The statements go first, since sqlite3_close refuses to close a connection that still has some.
// A second call finds `db_` null and returns, so the destructor may follow a failed Open.
void KeyValueFile::Close(bool checkpoint) {
  upsert_.reset();
  erase_.reset();
  if (db_ == nullptr) return;
  // A damaged or foreign file must keep its bytes: no checkpoint into it on the way out.
  if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace engine
