#pragma once
// Fills the "{0}" of a dotted asset path format with a name:
// FormatAssetPath("Assets.Project.Prefabs.Gun.{0}.prefab", "Gun_AK47").

#include <string>
#include <string_view>

#include "core/framework/TextFormat.h"

inline std::string FormatAssetPath(std::string format, std::string_view name) {
  return FillFirst(std::move(format), name);
}
