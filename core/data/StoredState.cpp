/*
 * Checks values and flags passed in by the caller and logs what it corrects or refuses; it never
 * touches the store, so an oversized stored value stays there.
 */
#include "core/data/StoredState.h"

#include "engine/core/Debug.h"

int StoredState::AtMost(const std::string& key, int value, int max) {
  if (value <= max) return value;
  engine::Debug::LogWarning("Stored " + key + " " + std::to_string(value) + " is above " + std::to_string(max) +
                            "; reading " + std::to_string(max));
  return max;
}

bool StoredState::CanSave(bool loaded, const std::string& owner) {
  if (!loaded) engine::Debug::LogWarning(owner + " saved before it loaded; its stored values are kept");
  return loaded;
}
