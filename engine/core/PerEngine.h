#pragma once
// One instance of T per engine (a physics world, the navigation), made on
// first use as an engine extension and destroyed with the engine after its
// objects, when no engine is current any more. T registers its own systems
// through AddSystem.

#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class PerEngine {
 public:
  // Needs a current engine.
  static T& Get() { return Engine::Current().Extension<Holder>().instance; }
  // Null until the current engine has used it.
  static T* IfExists() {
    if (!Engine::Exists()) return nullptr;
    Holder* holder = Engine::Current().FindExtension<Holder>();
    return holder ? &holder->instance : nullptr;
  }

 protected:
  static void AddSystem(SystemPhase phase, int priority, std::string name, std::function<void()> run) {
    Engine::Current().AddSystem(phase, priority, std::move(name), std::move(run));
  }

 private:
  struct Holder {
    explicit Holder(Engine&) {}
    T instance;
  };
};

}  // namespace engine
