#pragma once
// Editing a content file's JSON in a test of the content check.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// The fields of the first component of `type` on a template or scene node; the test fails without one.
inline nlohmann::ordered_json& Fields(nlohmann::ordered_json& node, const std::string& type) {
  for (nlohmann::ordered_json& c : node["components"])
    if (c["type"] == type) return c["fields"];
  throw std::runtime_error("no component " + type);
}
