#pragma once
// JSON text for files people read and diff: a value that fits on a line
// stays on one, longer objects and arrays of objects put one member a line,
// and long arrays of numbers wrap.

#include <string>

#include <nlohmann/json.hpp>

namespace scenes {

std::string JsonText(const nlohmann::ordered_json& value);

}  // namespace scenes
