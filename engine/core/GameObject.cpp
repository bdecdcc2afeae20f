/*
 * Creates game objects, keeps their cached active flags in step with the tree, adds or swaps
 * components, and looks objects up by name or path. The components_ list owns every component,
 * with the transform in slot 0 and transform_ as a plain pointer to it. An activity change first
 * rewrites the flags of the whole subtree and only then asks the engine to run hooks, so the hooks
 * see settled flags. Templates, marked by prototype_, and objects with no store slot are kept away
 * from component registration.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
  name_ = std::move(name);
  transform_ = transform.get();
  transform_->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  Engine& engine = Engine::Current();
  auto* go = new GameObject(std::move(name), std::make_unique<Transform>());
  SceneData* scene = engine.creationScene();
  // The object is in the store and in its scene's root list before activation, so hooks already
  // find it in place. The flag is set directly because a new root has no parent to consult.
  engine.Adopt(go, scene);
  scene->roots.push_back(go);
  go->activeInHierarchy_ = true;
  engine.RunActivation(go);
  return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* go = Create(std::move(name));
  // Activation has already run by now, with the object still a root; the move under the parent
  // comes after it.
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

void GameObject::SetHierarchyFlags(GameObject* go, bool active) {
  if (go->activeInHierarchy_ != active) {
    go->activeInHierarchy_ = active;
    if (go->storeSlot_ >= 0) {
      Engine& engine = Engine::Current();
      for (auto& c : go->components_) {
        if (Behaviour* b = c->AsBehaviour()) engine.RefreshRunnable(b);
      }
    }
  }
  // Children are visited even if this object's own flag did not change. A child with activeSelf_
  // false stays inactive under an active parent, and so does everything below it.
  for (Transform* child : go->transform_->children()) {
    GameObject* c = child->gameObject();
    SetHierarchyFlags(c, active && c->activeSelf_);
  }
}

void GameObject::RefreshHierarchyFlags() {
  Transform* parent = transform_->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  SetHierarchyFlags(this, activeSelf_ && parentActive);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool wasActive = activeInHierarchy_;
  RefreshHierarchyFlags();
  // Hooks depend on the effective state, not on activeSelf_. Under an inactive parent,
  // SetActive(true) changes activeSelf_ but activeInHierarchy_ stays false, so nothing runs.
  if (activeInHierarchy_ == wasActive || prototype_ || !Engine::Exists()) return;
  if (activeInHierarchy_) {
    Engine::Current().RunActivation(this);
  } else {
    Engine::Current().RunDeactivation(this);
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // The owner pointer and the list entry are set before the engine is told, and a behaviour is
  // registered before it is enabled.
  if (!prototype_ && storeSlot_ >= 0) {
    Engine& engine = Engine::Current();
    if (auto* b = c->AsBehaviour()) engine.RegisterBehaviour(b);
    if (activeInHierarchy_) engine.RunEnable(c);
  }
  return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) {
    Debug::LogError("Can't add component '" + std::string(typeName) + "' to " + name_ + ": unknown type");
    return nullptr;
  }
  std::unique_ptr<Component> c = type->create();
  // An object has exactly one transform, so a transform type replaces the current one instead of
  // being appended. The release passes ownership on to the new unique_ptr.
  if (auto* t = dynamic_cast<Transform*>(c.get())) {
    c.release();
    ReplaceTransform(std::unique_ptr<Transform>(t));
    return t;
  }
  return Attach(std::move(c));
}

// The new transform takes over the old one's parent, children, local pose and position among its
// siblings. Pointers to the old transform held elsewhere dangle afterwards. Everything needed from
// it must be read before slot 0 is overwritten, which destroys it.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  Transform* old = transform_;
  Transform* now = transform.get();
  now->gameObject_ = this;
  now->parent_ = old->parent_;
  now->children_ = std::move(old->children_);
  now->localPosition_ = old->localPosition_;
  now->localRotation_ = old->localRotation_;
  now->localScale_ = old->localScale_;
  for (Transform* child : now->children_) child->parent_ = now;
  if (now->parent_) std::replace(now->parent_->children_.begin(), now->parent_->children_.end(), old, now);
  now->awoken_ = old->awoken_;
  transform_ = now;
  components_[0] = std::move(transform);  // frees the old one
  now->MarkDirty();
  now->OnParentChanged();  // a rect transform resolves its layout in the parent it arrived under
}

void GameObject::DetachComponent(Component* component) {
  std::erase_if(components_, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

GameObject* GameObject::Find(std::string_view path) {
  if (path.empty() || !Engine::Exists()) return nullptr;
  Engine& engine = Engine::Current();
  std::vector<SceneData*> scenes;
  for (auto& scene : engine.scenes()) scenes.push_back(scene.get());
  scenes.push_back(&engine.persistentScene());

  // "/Root/Arm/Hand" splits into first "Root" and rest "Arm/Hand". If one matching root lacks the
  // path, the search goes on to other roots of the same name.
  if (path.find('/') != std::string_view::npos) {
    if (path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneData* scene : scenes) {
      for (GameObject* root : scene->roots) {
        if (root->name_ != first || !root->activeInHierarchy_) continue;
        Transform* found = root->transform_->Find(rest);
        if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
      }
    }
    return nullptr;
  }

  std::vector<GameObject*> stack;
  for (SceneData* scene : scenes) {
    // Pushing in reverse makes the stack pop in list order, so the first match is the one found
    // parent first, then children from first to last. An inactive object is skipped with its whole
    // subtree.
    for (auto it = scene->roots.rbegin(); it != scene->roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (!go->activeInHierarchy_) continue;
      if (go->name_ == path) return go;
      auto& children = go->transform_->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
  }
  return nullptr;
}

}  // namespace engine
