#pragma once
// Fills the "{0}" of a dotted asset path format with a name:
// FormatAssetPath("Assets.Project.Prefabs.Gun.{0}.prefab", "Gun_AK47").

#include <string>
#include <string_view>

inline std::string FormatAssetPath(std::string format, std::string_view name) {
  if (std::size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, name);
  return format;
}
