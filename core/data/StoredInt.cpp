#include "core/data/StoredInt.h"

#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"

int StoredInt::Read(const std::string& key, int defaultValue, const Check& isValid) {
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  if (!store.HasKey(key)) return defaultValue;
  // An int reads the same whatever the default; a value of another type reads as the default given.
  int value = store.GetInt(key, 0);
  if (value != store.GetInt(key, 1)) {
    engine::Debug::LogWarning("Stored " + key + " is not a whole number; reading its default " +
                              std::to_string(defaultValue));
    return defaultValue;
  }
  if (!isValid(value)) {
    engine::Debug::LogWarning("Stored " + key + " holds " + std::to_string(value) +
                              ", which it cannot take; reading its default " + std::to_string(defaultValue));
    return defaultValue;
  }
  return value;
}
