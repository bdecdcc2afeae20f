#pragma once
// Component types by name, for templates and copies. Engine components are
// registered by the engine; each game folder registers its own at start-up
// (explicitly: registration from static initialisers would be dropped by the
// linker from a static library).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
};

class ComponentRegistry {
 public:
  // Registering a name again replaces the factory.
  template <class T>
  static void Register(std::string name) {
    Add(ComponentType{std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); }});
  }
  static void Add(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);
  static const ComponentType* Of(const Component& component);
};

// Transform and the other core engine components.
void RegisterEngineComponents();

}  // namespace engine
