#pragma once
// Checks of values read back from the key-value store, in the form the
// managers that read through GamePrefsHelper use: the value their getter gave
// is checked against the store itself. A key that holds a value of another
// type, or a number outside what the game can use, is logged with its key
// (by StoredInt) and read as the key's default.

#include <climits>
#include <string>

#include "core/data/IPlayerPrefs.h"

class StoredValues {
 public:
  // `read` is what the typed getter answered for `key`; the answer is the
  // store's value under `key` when it is an int of at least `minimum`.
  static int Int(const std::string& key, int read, int defaultValue, int minimum = INT_MIN);
  // A flag is stored as 1 or 0; anything else is damage.
  static bool Flag(const std::string& key, bool read, bool defaultValue);

  // The same, reading through `prefs`.
  static int ReadInt(const IPlayerPrefs& prefs, const std::string& key, int defaultValue, int minimum = INT_MIN);
};
