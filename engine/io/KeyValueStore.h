#pragma once
// The player's persistent key-value store. Each key holds one int, float or
// string; a getter of another type returns its default, and a setter of another
// type replaces the value. Reads come from memory: the whole file is read at
// open. Changes stay pending until Save writes them all in one transaction, so
// nothing reaches the file before Save, and closing the store does not save.
// A damaged file is moved aside and a fresh store begins; a failed Save is
// logged, returns false and keeps its changes pending for the next Save.
// Not thread-safe: main thread only.

#include <filesystem>
#include <string>
#include <unordered_set>

#include "engine/io/KeyValueFile.h"

namespace engine {

class KeyValueStore {
 public:
  // Opens or creates the store at `file`. When the file cannot be opened (logged)
  // the store starts empty in memory, and each Save tries to open it again.
  explicit KeyValueStore(std::filesystem::path file);

  // "prefs.db" in DataFolder::Path(), opened on first use.
  static KeyValueStore& Default();
  // Closes the default store without saving; the next Default() opens it again.
  static void ResetDefault();
  // Whether Default() has been opened in this run.
  static bool IsDefaultOpen();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, std::string defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  // A NaN is refused (logged) and the key keeps its value: the file cannot hold it.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes every change since the last successful Save, in one transaction.
  // False (logged) when it fails; the changes then stay pending.
  bool Save();

  const std::filesystem::path& Path() const { return file_.Path(); }

 private:
  template <typename T>
  T Get(const std::string& key, T defaultValue) const;
  void Set(const std::string& key, KeyValue value);
  bool OpenFile();

  KeyValueFile file_;
  KeyValueMap values_;
  std::unordered_set<std::string> pending_;  // keys set or deleted since the last successful Save
  bool pendingDeleteAll_ = false;
};

}  // namespace engine
