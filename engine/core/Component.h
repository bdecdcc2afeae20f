#pragma once
// Components live on a GameObject. Component has the creation and teardown
// hooks; Behaviour adds `enabled`, the per-frame hooks and coroutines.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Fields;
class Behaviour;
struct ComponentType;
class Collider;
struct Collision;
class Coroutine;
class CoroutineHandle;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  // Registered type name, or empty when the type was never registered.
  const std::string& typeName() const;

  // Editor-set fields, for templates and copies.
  virtual void Reflect(Fields& fields) {}
  // After fields were loaded from a template or copied from another component.
  virtual void OnAfterDeserialize() {}

  // False for a disabled behaviour; plain components are always enabled.
  virtual bool IsEnabledSelf() const { return true; }
  // This component as a Behaviour, or null; cheaper than a dynamic_cast.
  Behaviour* AsBehaviour();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  friend class ObjectCopier;
  friend class ComponentRegistry;
  GameObject* gameObject_ = nullptr;
  mutable const ComponentType* type_ = nullptr;  // cached registry entry
  bool isBehaviour_ = false;
  bool awoken_ = false;
  bool destroyed_ = false;  // hooks already torn down
};

class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsEnabledSelf() const override { return enabled_; }

  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  // Runs `routine` to its first wait at once; it then runs on this behaviour
  // until it ends, is stopped, or the object is deactivated or destroyed.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

 private:
  friend class Engine;
  friend class BehaviourList;
  friend class ObjectCopier;
  bool enabled_ = true;
  bool started_ = false;
  int updateSlot_ = -1;  // slot in the engine's BehaviourList
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
