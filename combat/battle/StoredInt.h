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
  static bool IsFlag(int value) { return value == 0 || value == 1; }
  static bool IsCount(int value) { return value >= 0; }
};
