/*
 * Exercises a SQLite-backed key-value store against real files in a temp folder. The usual path is
 * to change values, call Save, open a second store on the same file and read them back, which
 * separates what was written from what was held in memory. Other tests damage the file, lock it or
 * make it unreachable, using raw bytes or a plain SQLite connection, and then check what the store
 * keeps, moves aside and logs.
 */
#include "engine/io/KeyValueStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Returns an empty string when the file cannot be opened, so callers that depend on real content
// have to check for that.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The temporary stream is destroyed at the end of the statement, so the
// bytes are written out before the caller goes on.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A second, plain connection to the store file: how another program would see or hold it.
class RawConnection {
 public:
  // SQLite creates a missing file on first write, which lets a damage case build a foreign
  // database from nothing. EXPECT is used because ASSERT returns from the function, which a
  // constructor does not allow.
  explicit RawConnection(const std::filesystem::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK); }
  ~RawConnection() { sqlite3_close(db_); }
  // A copy would close the same handle twice.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    // SQLite allocates the message only on failure; freeing the null pointer left by a success
    // does nothing.
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

class KeyValueStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp_ / "prefs.db"; }
  // In `store = Open()` the new store is built before the old one is destroyed, so for a moment
  // both exist on the same file.
  std::unique_ptr<KeyValueStore> Open() const { return std::make_unique<KeyValueStore>(File()); }
  // The files beside the store that hold a damaged store's bytes.
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
      std::string name = entry.path().filename().string();
      // The journal moved along with a damaged file has the same prefix, so it is left out to
      // count one entry per damaged store.
      if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    // Directory iteration has no defined order.
    std::sort(found.begin(), found.end());
    return found;
  }

  TempFolder temp_;
  // Gathers the messages logged during a test. Stores local to a test body are destroyed before
  // the fixture's members, so the sink outlives them.
  MemoryLogSink log_;
};

TEST_F(KeyValueStoreTest, ValuesPersistAcrossReopen) {
  auto store = Open();
  store->SetInt("level", 12);
  store->SetFloat("sensitivity", 0.75f);
  store->SetString("name", "Merrow");
  ASSERT_TRUE(store->Save());

  store = Open();
  EXPECT_EQ(store->GetInt("level"), 12);
  EXPECT_EQ(store->GetFloat("sensitivity"), 0.75f);
  EXPECT_EQ(store->GetString("name"), "Merrow");
  EXPECT_TRUE(store->HasKey("level"));
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", -1), -1);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(KeyValueStoreTest, OtherTypesGetterReadsDefaultAndOtherTypesSetterReplaces) {
  auto store = Open();
  store->SetInt("gold", 5);
  // The stored 5 is not converted to 5.0f; a getter of another type behaves as if the key were
  // absent.
  EXPECT_EQ(store->GetFloat("gold", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("gold", "none"), "none");
  store->SetString("gold", "100");
  ASSERT_TRUE(store->Save());

  store = Open();
  // Neither is the text "100" parsed as a number, and the earlier integer 5 must not survive
  // beside it.
  EXPECT_EQ(store->GetInt("gold", 7), 7);
  EXPECT_EQ(store->GetString("gold"), "100");
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllPersist) {
  auto store = Open();
  for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
  ASSERT_TRUE(store->Save());
  store->DeleteKey("a");
  // The deletion has to remove a row that an earlier save already wrote, not merely cancel a
  // pending change.
  ASSERT_TRUE(store->Save());
  store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));

  store->DeleteAll();
  // Set after DeleteAll but saved together with it, so the save must clear the old entries without
  // losing this one.
  store->SetInt("d", 4);
  ASSERT_TRUE(store->Save());
  store = Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(KeyValueStoreTest, NothingReachesTheFileBeforeSave) {
  auto store = Open();
  store->SetInt("kept", 1);
  ASSERT_TRUE(store->Save());
  store->SetInt("unsaved", 2);
  store->DeleteKey("kept");
  // Reads already see the pending changes, although the file still holds only "kept".
  EXPECT_TRUE(store->HasKey("unsaved"));
  EXPECT_FALSE(store->HasKey("kept"));
  store->DeleteAll();

  store = Open();
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(KeyValueStoreTest, FloatsRoundTripBitForBit) {
  using Limits = std::numeric_limits<float>;
  // Covers values that a decimal or rounded form could lose: fractions without an exact binary
  // form, the sign of zero, the smallest denormal, the ends of the range and the infinities.
  // 16777217 is 2^24 + 1, which float rounds to 16777216.
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          Limits::denorm_min(),
                          Limits::min(),
                          Limits::max(),
                          Limits::lowest(),
                          Limits::epsilon(),
                          Limits::infinity(),
                          -Limits::infinity(),
                          16777217.0f};
  auto store = Open();
  for (size_t i = 0; i < std::size(values); ++i) store->SetFloat(fmt::format("f{}", i), values[i]);
  ASSERT_TRUE(store->Save());

  store = Open();
  for (size_t i = 0; i < std::size(values); ++i) {
    // Compares bits because == treats -0.0f and 0.0f as equal. The default of 42 is not among the
    // values, so a lost key fails as well.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(fmt::format("f{}", i), 42.0f)),
              std::bit_cast<uint32_t>(values[i]))
        << values[i];
  }
}

TEST_F(KeyValueStoreTest, NaNIsRefusedAndTheKeyKeepsItsValue) {
  auto store = Open();
  store->SetFloat("aim", 1.5f);
  store->SetFloat("aim", std::numeric_limits<float>::quiet_NaN());
  // The refusal is reported under the key's name, and the earlier 1.5 stays both in memory and in
  // the next save.
  EXPECT_TRUE(log_.Contains("\"aim\"", LogLevel::Error));
  ASSERT_TRUE(store->Save());

  store = Open();
  EXPECT_EQ(store->GetFloat("aim"), 1.5f);
}

TEST_F(KeyValueStoreTest, HostileKeysAndValuesRoundTrip) {
  const std::string texts[] = {
      "",
      "'",
      "\"quoted\"",
      "'); DROP TABLE prefs; --",
      "a'; DELETE FROM prefs WHERE '1'='1",
      "semi;colon;",
      "%_*?[]",
      "back\\slash\\",
      "line\nbreak\r\ttab",
      "naïve ключ 鍵 🎯",
      "  leading and trailing  ",
      std::string(200000, 'x'),
  };
  auto store = Open();
  for (size_t i = 0; i < std::size(texts); ++i) {
    // Each text serves once as a key and once as a value, so quoting, SQL fragments, control
    // characters, the empty string and 200,000 characters are tried in both roles.
    store->SetString(texts[i], "value of " + texts[i]);
    store->SetString("value " + std::to_string(i), texts[i]);
  }
  ASSERT_TRUE(store->Save());

  store = Open();
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store->GetString(texts[i]), "value of " + texts[i]);
    // The default "absent" tells a stored empty string from a missing key.
    EXPECT_EQ(store->GetString("value " + std::to_string(i), "absent"), texts[i]);
  }
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(KeyValueStoreTest, IntLimitsRoundTrip) {
  auto store = Open();
  store->SetInt("min", std::numeric_limits<int>::min());
  store->SetInt("max", std::numeric_limits<int>::max());
  ASSERT_TRUE(store->Save());

  store = Open();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
}

// Writes a damaged store at `file`, starting from a store that holds many entries.
using Damage = void (*)(const std::filesystem::path& file);

struct DamageCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  Damage damage;
};

// The 300 values alone take 30,000 bytes, so half of the file is far from a complete database. The
// store is destroyed on return, before the caller alters the file.
void SaveManyEntries(const std::filesystem::path& file) {
  KeyValueStore store(file);
  for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  ASSERT_TRUE(store.Save());
}

// The cases range from bytes that are no database at all to valid databases whose table is missing
// or has other columns; the store must treat them all alike.
const DamageCase kDamageCases[] = {
    {"Garbage", [](const std::filesystem::path& file) { WriteBytes(file, "this is no database\x01\x02\xff garbage"); }},
    {"TruncatedDatabase",
     [](const std::filesystem::path& file) {
       SaveManyEntries(file);
       std::string bytes = ReadBytes(file);
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"ForeignDatabase", [](const std::filesystem::path& file) { RawConnection(file).Exec("CREATE TABLE scores (x)"); }},
    {"MissingTable",
     [](const std::filesystem::path& file) {
       SaveManyEntries(file);
       RawConnection(file).Exec("DROP TABLE prefs");
     }},
    {"TableOfAnotherLayout",
     [](const std::filesystem::path& file) {
       SaveManyEntries(file);
       // The table keeps its name but not its columns, so finding a table called prefs is not
       // enough to accept the file.
       RawConnection(file).Exec("DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER)");
     }},
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class KeyValueStoreDamageTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeyValueStoreDamageTest, DamagedFileIsMovedAsideUntouchedAndAFreshStoreStarts) {
  GetParam().damage(File());
  // Taken after the damage and before the store opens, as the reference for the bytes moved aside.
  // Clearing the log then drops whatever was logged while the damage was prepared.
  const std::string damaged = ReadBytes(File());
  log_.Clear();

  auto store = Open();
  EXPECT_FALSE(store->HasKey("key0"));
  std::vector<std::filesystem::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
  EXPECT_TRUE(ReadBytes(aside[0]) == damaged);
  EXPECT_TRUE(log_.Contains(File().string(), LogLevel::Error));
  EXPECT_TRUE(log_.Contains(aside[0].string(), LogLevel::Error));

  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Save());
  store = Open();
  EXPECT_EQ(store->GetInt("fresh"), 1);
  // Still one: the fresh store is accepted on reopening and not moved aside in turn.
  EXPECT_EQ(AsideFiles().size(), 1u);
  EXPECT_TRUE(ReadBytes(aside[0]) == damaged);
}

INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, DamagedFilesNeverOverwriteEachOther) {
  WriteBytes(File(), "first garbage");
  // The returned store is destroyed at once, having moved the first garbage aside, which frees the
  // name for the second.
  Open();
  WriteBytes(File(), "second garbage");
  Open();

  std::vector<std::string> contents;
  for (const auto& path : AsideFiles()) contents.push_back(ReadBytes(path));
  // Sorted by content, since the order of the file names need not follow the order of the damage.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(KeyValueStoreTest, JournalOfADamagedFileGoesAsideWithIt) {
  {
    auto store = Open();
    store->SetInt("old", 1);
    ASSERT_TRUE(store->Save());
  }
  std::string journal;
  {
    // A later save that leaves the file's first page alone, so the garbage below is what gets read.
    auto store = Open();
    store->SetInt("old", 2);
    ASSERT_TRUE(store->Save());
    // Read while the store is still open, because SQLite normally folds the write-ahead log into
    // the database and deletes it when the last connection closes.
    journal = ReadBytes(temp_ / "prefs.db-wal");
  }
  ASSERT_FALSE(journal.empty());
  WriteBytes(File(), "garbage");
  // Puts the saved journal back beside the garbage. Left there, it would belong by name to the
  // fresh database created in the same place.
  WriteBytes(temp_ / "prefs.db-wal", journal);

  auto store = Open();
  EXPECT_FALSE(store->HasKey("old"));
  ASSERT_EQ(AsideFiles().size(), 1u);
  std::filesystem::path asideJournal = AsideFiles()[0];
  // Appends to the file name without a separator, giving the aside file's own name followed by
  // "-wal".
  asideJournal += "-wal";
  EXPECT_TRUE(ReadBytes(asideJournal) == journal);
  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Save());
  store = Open();
  EXPECT_EQ(store->GetInt("fresh"), 1);
  // The value from the old journal must not reappear in the fresh store.
  EXPECT_FALSE(store->HasKey("old"));
}

TEST_F(KeyValueStoreTest, UnreadableStoredValuesReadAsAbsentWithAWarningNamingTheKey) {
  {
    auto store = Open();
    store->SetInt("fine", 3);
    ASSERT_TRUE(store->Save());
  }
  // Written through the raw connection because the setters cannot produce such values: a blob,
  // 2^40, which exceeds int, and reals beyond the float range in both directions.
  RawConnection(File()).Exec(
      "INSERT INTO prefs VALUES ('blob', x'00'), ('huge', 1099511627776), ('vast', 1e300), ('tiny', -1e300)");

  auto store = Open();
  // One unreadable row does not make the store reject its neighbours or the file.
  EXPECT_EQ(store->GetInt("fine"), 3);
  for (const char* key : {"blob", "huge", "vast", "tiny"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log_.Contains(fmt::format("\"{}\"", key), LogLevel::Warning)) << key;
  }
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsChangesPendingAndALaterSaveWritesThem) {
  auto store = Open();
  store->SetInt("gone", 1);
  ASSERT_TRUE(store->Save());
  {
    RawConnection other(File());
    // Holds SQLite's write lock, so the save below cannot go through until COMMIT releases it.
    other.Exec("BEGIN EXCLUSIVE");
    store->SetInt("gold", 250);
    store->DeleteKey("gone");
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log_.Contains(File().string(), LogLevel::Error));
    EXPECT_EQ(store->GetInt("gold"), 250);
    other.Exec("COMMIT");
  }
  // Nothing was changed since the failed attempt, so this save can write only what stayed pending,
  // the new value and the deletion.
  EXPECT_TRUE(store->Save());

  store = Open();
  EXPECT_EQ(store->GetInt("gold"), 250);
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(KeyValueStoreTest, UnreachableFileKeepsChangesInMemoryAndSaveMergesWithTheFileOnceReachable) {
  // The folder "later" does not exist yet, and SQLite does not create parent folders, so opening
  // fails.
  std::filesystem::path file = temp_ / "later" / "prefs.db";
  KeyValueStore store(file);
  EXPECT_TRUE(log_.Contains(file.string(), LogLevel::Error));
  store.SetInt("touched", 2);
  // The store has never seen this key, yet it must remember the deletion to apply it to the file
  // later.
  store.DeleteKey("gone");
  EXPECT_FALSE(store.Save());

  std::filesystem::create_directory(temp_ / "later");
  {
    KeyValueStore earlier(file);
    for (const char* key : {"untouched", "touched", "gone"}) earlier.SetInt(key, 1);
    ASSERT_TRUE(earlier.Save());
  }
  // The other store has meanwhile set all three keys to 1. The merge keeps "untouched" from the
  // file, while the pending 2 and the deletion win over it.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("untouched"), 1);

  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("untouched"), 1);
  EXPECT_EQ(reopened.GetInt("touched"), 2);
  EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(KeyValueStoreTest, DefaultStoreIsPrefsDbInTheDataFolder) {
  DataFolder::SetOverride(temp_.Path());
  KeyValueStore::Default().SetInt("launches", 3);
  ASSERT_TRUE(KeyValueStore::Default().Save());
  EXPECT_EQ(KeyValueStore::Default().Path(), File());
  // Without dropping the shared store, the read below could be answered from memory and prove
  // nothing about the file.
  KeyValueStore::ResetDefault();

  EXPECT_EQ(KeyValueStore::Default().GetInt("launches"), 3);
  // Dropped again before the override is cleared, so that no later user of the default store gets
  // one tied to this temp folder.
  KeyValueStore::ResetDefault();
  DataFolder::SetOverride({});
}

}  // namespace
}  // namespace engine
