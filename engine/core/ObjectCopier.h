#pragma once
// Deep copies of object trees: Instantiate of live objects and templates.

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

class ObjectCopier {
 public:
  // A copy of `original`'s tree that is in no scene and has had no hooks:
  // the root first, then the rest in hierarchy order. References inside the
  // tree point into the copy.
  static std::vector<std::unique_ptr<GameObject>> CopyTree(const GameObject* original);

  // Instantiate: the copy joins `parent`'s scene (the active scene without
  // one) and gets Awake and OnEnable if it is active.
  static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace);

  // A fresh object that is in no scene, for building templates.
  static std::unique_ptr<GameObject> NewDetached(std::string name, std::unique_ptr<Transform> transform);
  // Links `child` under `parent` in a detached tree.
  static void LinkDetached(GameObject* parent, GameObject* child);
  // Sets activeInHierarchy through a detached tree.
  static void RefreshDetachedFlags(GameObject* root);
  static Component* AttachDetached(GameObject* go, std::unique_ptr<Component> component);

 private:
  struct CopyState;
  static GameObject* CopyNode(const GameObject* original, CopyState& state);
};

}  // namespace engine
