#include "meta/StoredValues.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

namespace {

// A typed getter answers its default for a value of another type, so two different defaults tell it apart.
bool HoldsAnotherType(const std::string& key) {
  const engine::KeyValueStore& store = engine::KeyValueStore::Default();
  return store.HasKey(key) && store.GetInt(key, 0) != store.GetInt(key, 1);
}

void Warn(const std::string& key, const std::string& why, int defaultValue) {
  engine::Debug::LogWarning("Stored " + key + " " + why + "; reading its default " + std::to_string(defaultValue));
}

}  // namespace

int StoredValues::Int(const std::string& key, int read, int defaultValue, int minimum) {
  if (HoldsAnotherType(key)) {
    Warn(key, "is not a whole number", defaultValue);
    return defaultValue;
  }
  if (read < minimum) {
    Warn(key, "is " + std::to_string(read) + ", below " + std::to_string(minimum), defaultValue);
    return defaultValue;
  }
  return read;
}

bool StoredValues::Flag(const std::string& key, bool read, bool defaultValue) {
  const engine::KeyValueStore& store = engine::KeyValueStore::Default();
  if (!store.HasKey(key)) return read;
  int stored = store.GetInt(key, -1);
  if (HoldsAnotherType(key) || (stored != 0 && stored != 1)) {
    Warn(key, "is not a flag (1 or 0)", defaultValue ? 1 : 0);
    return defaultValue;
  }
  return read;
}

int StoredValues::ReadInt(const IPlayerPrefs& prefs, const std::string& key, int defaultValue, int minimum) {
  return Int(key, prefs.GetInt(key, defaultValue), defaultValue, minimum);
}
