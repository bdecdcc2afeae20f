#pragma once
// The SQLite file behind a KeyValueStore: one table of keys and typed values,
// in WAL journal mode. Every statement binds its key and value, so any text
// round-trips. A file that is not a store of ours, or is damaged, is moved aside
// under a timestamped name (never overwritten) and a fresh store begins.
// Not thread-safe.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One stored value; in the file an INTEGER, a REAL or a TEXT.
using KeyValue = std::variant<int, float, std::string>;
using KeyValueMap = std::unordered_map<std::string, KeyValue>;

class KeyValueFile {
 public:
  explicit KeyValueFile(std::filesystem::path path);
  ~KeyValueFile();
  KeyValueFile(const KeyValueFile&) = delete;
  KeyValueFile& operator=(const KeyValueFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  bool IsOpen() const { return db_ != nullptr; }

  // Opens the file and reads every entry. Empty (logged) when the file cannot be
  // opened at all (missing folder, locked, I/O error); the file is left as it is.
  std::optional<KeyValueMap> Open();
  // One transaction: empties the table when `clearAll`, then writes each of `keys`
  // with its value in `values`, or deletes it when `values` has none. On failure
  // (logged) the file is left as it was.
  bool Write(bool clearAll, const std::unordered_set<std::string>& keys, const KeyValueMap& values);

 private:
  enum class Outcome { Ready, Damaged, Failed };
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  Outcome Load(KeyValueMap& entries, std::string& reason);
  Outcome CheckLayout(bool& fresh, std::string& reason);
  Outcome ReadEntries(KeyValueMap& entries, std::string& reason);
  Outcome Failure(int code, std::string& reason) const;
  bool MoveAside(const std::string& reason);
  int Put(const std::string& key, const KeyValue* value);
  int Exec(const char* sql);
  void Close(bool checkpoint);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  Statement upsert_;
  Statement erase_;
};

}  // namespace engine
