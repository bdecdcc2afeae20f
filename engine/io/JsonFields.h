#pragma once
// Reflected values read from and written to JSON: the one place the engine
// maps fields to JSON members (templates, tables, records).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Fields.h"

namespace engine {

// What a read reports to. By default references and assets are refused:
// only templates have them.
class JsonReadContext {
 public:
  virtual ~JsonReadContext() = default;
  virtual void Warn(const std::string& where, std::string_view message) = 0;
  virtual void DeferReference(std::string path, std::function<void(Object*)> assign, const std::string& where);
  virtual std::shared_ptr<Asset> FindAsset(std::string_view name, const std::string& where);
};

// Loads the members of `object` into the fields `reflect` lists. Members that
// name no field are reported when `warnUnknown` is set.
void LoadJsonFields(const nlohmann::json& object, const std::function<void(Fields&)>& reflect, JsonReadContext& context,
                    const std::string& where, bool warnUnknown);

// The fields `reflect` lists, as a JSON object.
nlohmann::json SaveJsonFields(const std::function<void(Fields&)>& reflect);

}  // namespace engine
