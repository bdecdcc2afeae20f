#pragma once
// A shader by name. Headless there is no shader code: a shader is its name,
// made on the first Find and the same object afterwards; a front end maps
// names to programs and reports the ones it lacks.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace engine {

class Shader : public Asset {
 public:
  explicit Shader(std::string name) : Asset(std::move(name)) {}

  // Null for an empty name.
  static std::shared_ptr<Shader> Find(std::string_view name);
};

}  // namespace engine
