/*
 * Maps typed reads and writes onto the int, float and string entries of one shared store, which is
 * fetched again on each call. Bools travel as ints, and a list is spread over several int keys.
 * SetListInt and GetListInt must therefore build their keys with the same two helpers, and the
 * reader checks the count before it collects the items.
 */
#include "core/data/GamePrefs.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

std::string CountKey(const std::string& key) { return key + "Count"; }
std::string ItemKey(const std::string& key, int index) { return key + std::to_string(index); }

// Every item a stored count promises was written together with it.
bool StoredListIsWhole(const std::string& key, int count) {
  // A negative count is not whole; for a count of 3, the item at index 2 is the one looked up.
  return count == 0 || (count > 0 && Store().HasKey(ItemKey(key, count - 1)));
}

}  // namespace

int GamePrefs::GetInt(const std::string& key, int defaultValue) const { return Store().GetInt(key, defaultValue); }

bool GamePrefs::GetBool(const std::string& key, bool defaultValue) const {
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) const {
  return Store().GetFloat(key, defaultValue);
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) const {
  return Store().GetString(key, defaultValue);
}

// The default serves twice: with no stored count, a default of 2 gives the list {2, 2}, and 0 or
// less gives an empty one.
std::vector<int> GamePrefs::GetListInt(const std::string& key, int defaultValue) const {
  int count = Store().GetInt(CountKey(key), defaultValue);
  // An absent count takes the default without a warning, since a list not yet saved is a normal
  // case.
  if (Store().HasKey(CountKey(key)) && !StoredListIsWhole(key, count)) {
    engine::Debug::LogWarning("Stored list " + key + " is broken (count " + std::to_string(count) +
                              "); reading its default");
    count = defaultValue;
  }
  std::vector<int> list;
  for (int i = 0; i < count; ++i) list.push_back(Store().GetInt(ItemKey(key, i), defaultValue));
  return list;
}

void GamePrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

void GamePrefs::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

void GamePrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

void GamePrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

// With key "a", the list {7, 9} is stored as aCount = 2, a0 = 7 and a1 = 9.
void GamePrefs::SetListInt(const std::string& key, const std::vector<int>& value) {
  Store().SetInt(CountKey(key), static_cast<int>(value.size()));
  for (std::size_t i = 0; i < value.size(); ++i) Store().SetInt(ItemKey(key, static_cast<int>(i)), value[i]);
}
