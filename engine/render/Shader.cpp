/*
 * Keeps one shader per name in a map that lives as long as the program, so equal names share an
 * object.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  if (name.empty()) {
    Debug::LogWarning("Shader.Find: empty shader name");
    return nullptr;
  }
  auto it = shaders.find(name);
  // The name is copied into a string only when it is new.
  if (it == shaders.end()) it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
  return it->second;
}

}  // namespace engine
