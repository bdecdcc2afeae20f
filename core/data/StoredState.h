#pragma once
// Guards for the managers' stored values beside StoredInt's checks: a count
// above what a feature can hold, and a save before the load.

#include <string>

class StoredState {
 public:
  // `value` held at `max`; a larger one is logged with its key.
  static int AtMost(const std::string& key, int value, int max);
  // Whether `owner` has read its keys; a save before that would write its
  // defaults over the player's progress, so it is refused with a warning.
  static bool CanSave(bool loaded, const std::string& owner);
};
