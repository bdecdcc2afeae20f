#pragma once
// Checks of values read back from the key-value store. A key that holds a
// value of another type, or a number outside what the game can use, is logged
// with its key and read as the key's default, so a damaged store never turns
// into a negative level or a broken counter.

#include <climits>
#include <string>

#include "core/data/IPlayerPrefs.h"

class StoredValues {
 public:
  // `read` is what the typed getter answered for `key` (its default when the key held another type).
  static int Int(const std::string& key, int read, int defaultValue, int minimum = INT_MIN);
  // A flag is stored as 1 or 0; anything else is damage.
  static bool Flag(const std::string& key, bool read, bool defaultValue);

  // The same, reading through `prefs`.
  static int ReadInt(const IPlayerPrefs& prefs, const std::string& key, int defaultValue, int minimum = INT_MIN);
};
