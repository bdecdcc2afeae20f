/*
 * Gives objects their ids and weak-handle records, and forwards destruction, persistence and
 * cloning to the current Engine or to ObjectCopier. Destruction is only requested here; handles go
 * empty when the destructor runs.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCopier.h"

namespace engine {
namespace {
int g_lastInstanceId = 0;
}

Object::Object() : instanceId_(++g_lastInstanceId) {}

Object::~Object() {
  // Refs may outlive the object and share this record, so clearing the target is what makes them
  // read as empty.
  if (life_) life_->target = nullptr;
}

const std::shared_ptr<detail::Life>& Object::life() const {
  if (!life_) life_ = std::make_shared<detail::Life>(detail::Life{const_cast<Object*>(this)});
  return life_;
}

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj || !Engine::Exists()) return;
  auto* go = dynamic_cast<GameObject*>(obj);
  auto* component = dynamic_cast<Component*>(obj);
  // A component is judged by its owner's prototype flag, but obj itself is what gets marked, so
  // the owner survives.
  if (component) go = component->gameObject();
  if (!go || go->IsPrototype()) {
    Debug::LogError("Destroying assets is not permitted to avoid data loss: " + obj->name());
    return;
  }
  Engine::Current().MarkForDestroy(obj, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !Engine::Exists()) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (auto* component = dynamic_cast<Component*>(obj)) go = component->gameObject();
  if (go) Engine::Current().MoveToPersistent(go);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  return ObjectCopier::Instantiate(original, parent, instantiateInWorldSpace);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  GameObject* copy = ObjectCopier::Instantiate(original, parent, true);
  // World pose, so it replaces whatever pose the copy took from the original, even under a parent.
  if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

}  // namespace engine
