/*
 * Parses a whole text, then loads it under a context that turns any warning into a failed read and
 * keeps the first message for the caller. The templates in the header load into a temporary, so a
 * half-filled record never reaches the output. Writing gathers the fields with SaveJsonFields and
 * dumps them as compact text.
 */
#include "engine/io/JsonUtility.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonFields.h"

namespace engine {

using nlohmann::json;

namespace {

// Keeps the first problem; any problem fails the read.
class StrictContext : public JsonReadContext {
 public:
  // A wrong value for GunID in the third row is reported under "[2].GunID"; at the top level the
  // path is empty and the prefix is left out.
  void Warn(const std::string& where, std::string_view message) override {
    if (error.empty()) error = (where.empty() ? std::string() : where + ": ") + std::string(message);
  }
  std::string error;
};

bool Parse(std::string_view text, json& document, std::string* error) {
  try {
    document = json::parse(text);
    return true;
  } catch (const json::exception& e) {  // a syntax error, or a number beyond a double
    if (error) *error = e.what();
    return false;
  }
}

bool Finish(const StrictContext& context, std::string* error) {
  if (context.error.empty()) return true;
  if (error) *error = context.error;
  return false;
}

}  // namespace

bool JsonUtility::ReadObject(std::string_view text, const std::function<void(Fields&)>& reflect, std::string* error) {
  json document;
  if (!Parse(text, document, error)) return false;
  StrictContext context;
  // A root that is no object is reported through the context, so it fails in Finish.
  LoadJsonFields(document, reflect, context, "", false);
  return Finish(context, error);
}

bool JsonUtility::ReadArray(std::string_view text, const std::function<void(std::size_t)>& resize,
                            const std::function<void(std::size_t, Fields&)>& reflectAt, std::string* error) {
  json document;
  if (!Parse(text, document, error)) return false;
  if (!document.is_array()) {
    if (error) *error = "expected an array of objects";
    return false;
  }
  // Has to come before the loop, since reflectAt indexes the rows made here. An empty array
  // resizes to 0 and succeeds.
  resize(document.size());
  StrictContext context;
  // Stops after the first element with a problem.
  for (std::size_t i = 0; i < document.size() && context.error.empty(); ++i) {
    LoadJsonFields(
        document[i], [&](Fields& f) { reflectAt(i, f); }, context, "[" + std::to_string(i) + "]", false);
  }
  return Finish(context, error);
}

std::string JsonUtility::WriteObject(const std::function<void(Fields&)>& reflect) {
  return SaveJsonFields(reflect).dump();
}

std::string JsonUtility::WriteArray(std::size_t count, const std::function<void(std::size_t, Fields&)>& reflectAt) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < count; ++i) array.push_back(SaveJsonFields([&](Fields& f) { reflectAt(i, f); }));
  return array.dump();
}

}  // namespace engine
