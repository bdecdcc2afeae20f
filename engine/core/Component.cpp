#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : name_; }

void Component::SetName(std::string name) {
  if (gameObject_) {
    gameObject_->SetName(std::move(name));
  } else {
    name_ = std::move(name);
  }
}

const std::string& Component::typeName() const {
  static const std::string kUnregistered;
  const ComponentType* type = ComponentRegistry::Of(*this);
  return type ? type->name : kUnregistered;
}

Behaviour::~Behaviour() {
  if (updateSlot_ >= 0 && Engine::Exists()) Engine::Current().UnregisterBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (updateSlot_ >= 0) Engine::Current().RefreshRunnable(this);
  GameObject* go = gameObject();
  if (!go || go->IsPrototype() || !go->activeInHierarchy() || destroyed_ || !Engine::Exists()) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    engine.RunEnable(this);
  } else {
    Engine::SafeHook(this, "OnDisable", [this] { OnDisable(); });
  }
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  return Engine::Current().coroutines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
  if (handle) Engine::Current().coroutines().Stop(this, handle.id());
}

void Behaviour::StopAllCoroutines() { Engine::Current().coroutines().StopAll(this); }

}  // namespace engine
