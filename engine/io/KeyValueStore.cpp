/*
 * Keeps the entries in a map in memory and a record of which keys changed, so that Save hands just
 * those keys to the file. Reads touch the map alone. The setters and DeleteKey change the map and
 * mark the key in pending_, while DeleteAll drops the marks and raises a flag instead. The marks
 * also guard a late open, where the file's entries are merged around them. Marks and flag are
 * reset after a write that succeeded, so a failed Save can be repeated.
 */
#include "engine/io/KeyValueStore.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& DefaultStore() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { OpenFile(); }

KeyValueStore& KeyValueStore::Default() {
  std::unique_ptr<KeyValueStore>& store = DefaultStore();
  if (!store) store = std::make_unique<KeyValueStore>(DataFolder::Path() / "prefs.db");
  return *store;
}

void KeyValueStore::ResetDefault() { DefaultStore().reset(); }

bool KeyValueStore::IsDefaultOpen() { return DefaultStore() != nullptr; }

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string KeyValueStore::GetString(const std::string& key, std::string defaultValue) const {
  return Get(key, std::move(defaultValue));
}

void KeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    Debug::LogError("KeyValueStore: refusing to store NaN under \"" + key + "\"; it keeps its value");
    return;
  }
  Set(key, value);
}

void KeyValueStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool KeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  // Marked even when the key is not in memory: a file that could not be read yet may hold it, and
  // Write deletes a marked key that has no value.
  pending_.insert(key);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  // Earlier marks are moot, since the write empties the table first. After DeleteAll and then
  // SetInt("a", 1), pending_ holds just "a", so Save clears the table and writes one entry.
  pending_.clear();
  pendingDeleteAll_ = true;
}

bool KeyValueStore::Save() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  if (!file_.IsOpen() && !OpenFile()) return false;
  if (!file_.Write(pendingDeleteAll_, pending_, values_)) return false;
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

template <typename T>
T KeyValueStore::Get(const std::string& key, T defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // Null when the key holds another type; nothing is converted, so an int 1 read with
  // GetFloat(key, 2) gives 2.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

void KeyValueStore::Set(const std::string& key, KeyValue value) {
  values_.insert_or_assign(key, std::move(value));
  pending_.insert(key);
}

// Entries the game changed while the file was out of reach are newer than the file's.
bool KeyValueStore::OpenFile() {
  std::optional<KeyValueMap> entries = file_.Open();
  if (!entries) return false;
  // The next write empties the table, so the entries just read must not come back into memory.
  if (pendingDeleteAll_) return true;
  for (auto& [key, value] : *entries) {
    if (!pending_.contains(key)) values_.insert_or_assign(key, std::move(value));
  }
  return true;
}

}  // namespace engine
