#include "meta/StoredValues.h"

#include "combat/battle/StoredInt.h"

// The store itself is read again: `read` came from the same key, and the
// shared reader is what logs the damage.
int StoredValues::Int(const std::string& key, int read, int defaultValue, int minimum) {
  return StoredInt::Read(key, defaultValue, [minimum](int value) { return value >= minimum; });
}

bool StoredValues::Flag(const std::string& key, bool read, bool defaultValue) {
  return StoredInt::Read(key, defaultValue ? 1 : 0, StoredInt::IsFlag) == 1;
}

int StoredValues::ReadInt(const IPlayerPrefs& prefs, const std::string& key, int defaultValue, int minimum) {
  return Int(key, prefs.GetInt(key, defaultValue), defaultValue, minimum);
}
