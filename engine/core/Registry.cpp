/*
 * Keeps the process-wide table of component types, searchable by name or by C++ type. Types enter
 * through ComponentRegistry::Add, and the copier later asks Of for the entry that can create
 * another component of the same kind.
 */
#include "engine/core/Registry.h"

#include <unordered_map>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {
struct Tables {
  // Held by pointer so entries keep their address as the vector grows; both maps and the
  // components' type_ caches point at them.
  std::vector<std::unique_ptr<ComponentType>> types;
  std::unordered_map<std::string, ComponentType*> byName;
  std::unordered_map<std::type_index, ComponentType*> byType;
};
// Built on first call, so registration works even during static initialisation.
Tables& State() {
  static Tables tables;
  return tables;
}
}  // namespace

void ComponentRegistry::Add(ComponentType type) {
  Tables& t = State();
  auto it = t.byName.find(type.name);
  if (it != t.byName.end()) {
    // Registering a known name again overwrites its entry in place, keeping cached pointers valid.
    // The old type key goes first because the new entry may describe another class.
    t.byType.erase(it->second->type);
    *it->second = std::move(type);
    t.byType.insert_or_assign(it->second->type, it->second);
    return;
  }
  t.types.push_back(std::make_unique<ComponentType>(std::move(type)));
  ComponentType* added = t.types.back().get();
  t.byName.emplace(added->name, added);
  t.byType.insert_or_assign(added->type, added);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& byName = State().byName;
  auto it = byName.find(std::string(name));
  return it == byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  auto& byType = State().byType;
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Of(const Component& component) {
  // The lookup uses the dynamic type and is cached on success; a miss stays null and is retried
  // next time.
  if (!component.type_) component.type_ = Find(std::type_index(typeid(component)));
  return component.type_;
}

void RegisterEngineComponents() {
  ComponentRegistry::Register<Transform>("Transform");
  RegisterRenderComponents();
  RegisterAnimComponents();
  RegisterAudioComponents();
  RegisterPhysicsComponents();
  RegisterNavComponents();
  RegisterUiComponents();
}

}  // namespace engine
