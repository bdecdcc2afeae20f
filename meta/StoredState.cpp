/*
 * Guards for stored progress: one limits a value that was read, the other refuses a save before
 * loading.
 */
#include "meta/StoredState.h"

#include <algorithm>

#include "engine/core/Debug.h"

int StoredState::InRange(const std::string& key, int value, int min, int max) {
  // With limits 0 to 10, a stored 12 is read as 10 and logged; min must not exceed max.
  int kept = std::clamp(value, min, max);
  if (kept != value) {
    engine::Debug::LogWarning("Stored " + key + " " + std::to_string(value) + " is outside " + std::to_string(min) +
                              ".." + std::to_string(max) + "; reading " + std::to_string(kept));
  }
  return kept;
}

bool StoredState::CanSave(bool loaded, const std::string& owner) {
  if (!loaded) engine::Debug::LogWarning(owner + " saved before it loaded; its stored values are kept");
  return loaded;
}
