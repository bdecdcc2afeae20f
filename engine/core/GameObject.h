#pragma once
// A named object in a scene: layer, tag, active flag, a Transform and its
// components. Created objects join the active scene; their components get
// Awake and OnEnable as soon as the object is active in the hierarchy.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

struct SceneData;

class GameObject final : public Object {
 public:
  // A new root object in the active scene.
  static GameObject* Create(std::string name = "New Game Object");
  // A new object under `parent` (a root in the active scene when null).
  static GameObject* Create(std::string name, Transform* parent);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Marked as never moving (batched and lit from baked data by a front end); nothing else changes.
  bool isStatic() const { return isStatic_; }
  void SetIsStatic(bool isStatic) { isStatic_ = isStatic; }
  // Objects of templates are never in a scene and get no hooks.
  bool IsPrototype() const { return prototype_; }
  SceneData* scene() const { return scene_; }

  template <class T>
  T* AddComponent();
  // By registered type name; null (and a log line) for an unknown name.
  Component* AddComponent(std::string_view typeName);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // An active object by name anywhere, or by a slash-separated path from a root.
  static GameObject* Find(std::string_view path);

 private:
  friend class Engine;
  friend class Transform;
  friend class Object;
  friend class Component;
  friend class ObjectCopier;

  explicit GameObject(std::string name, std::unique_ptr<Transform> transform);
  Component* Attach(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  void DetachComponent(Component* component);
  // Sets activeInHierarchy below and including this object from its parent's state.
  void RefreshHierarchyFlags();
  static void SetHierarchyFlags(GameObject* go, bool active);

  template <class T>
  static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isStatic_ = false;
  bool prototype_ = false;
  SceneData* scene_ = nullptr;
  int storeSlot_ = -1;  // index in the engine's object store
};

// ---- templates

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    auto transform = std::make_unique<T>();
    T* raw = transform.get();
    ReplaceTransform(std::move(transform));
    return raw;
  } else {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
  if (!includeInactive && !go->activeInHierarchy_) return;
  for (const auto& c : go->components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : go->transform_->children()) {
    CollectInChildren(child->gameObject(), includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(this, includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(this, includeInactive, out, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent()) {
    if (T* found = t->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
