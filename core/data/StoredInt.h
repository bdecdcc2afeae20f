#pragma once
// Reads an int of the key-value store that a manager loads: the default when
// the key is absent, and the default with a warning naming the key when it
// holds another type or a value the manager cannot take.

#include <functional>
#include <string>

class StoredInt {
 public:
  using Check = std::function<bool(int)>;

  static int Read(const std::string& key, int defaultValue, const Check& isValid);
  // A flag is stored as 1 or 0; anything else is damage.
  static bool ReadFlag(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue ? 1 : 0, IsFlag) == 1;
  }
  static bool IsFlag(int value) { return value == 0 || value == 1; }
  static bool IsCount(int value) { return value >= 0; }
};
