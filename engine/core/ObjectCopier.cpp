/*
 * Clones a GameObject tree in two passes, then brings the clone into a scene. CopyNode builds the
 * objects and records each original with its copy; only then does CopyTree copy fields, using the
 * sealed table to redirect references. Instantiate hands the nodes to the engine, links and poses
 * the root, registers behaviours and finally runs activation, so hooks meet a complete tree.
 */
#include "engine/core/ObjectCopier.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {
// Working data of one CopyTree call: nodes owns the new objects, pairs lists the components whose
// fields are still to be copied, and table maps originals to copies.
struct ObjectCopier::CopyState {
  std::vector<std::unique_ptr<GameObject>> nodes;
  std::vector<std::pair<const Component*, Component*>> pairs;
  RemapTable table;
};

namespace {

std::unique_ptr<Transform> NewTransformLike(const Transform* original) {
  if (typeid(*original) == typeid(Transform)) return std::make_unique<Transform>();
  const ComponentType* type = ComponentRegistry::Of(*original);
  if (type) {
    std::unique_ptr<Component> made = type->create();
    if (auto* t = dynamic_cast<Transform*>(made.get())) {
      // Ownership moves from the Component pointer to a Transform pointer; without the release
      // both would delete the same object.
      made.release();
      return std::unique_ptr<Transform>(t);
    }
  }
  return std::make_unique<Transform>();
}

}  // namespace

GameObject* ObjectCopier::CopyNode(const GameObject* original, CopyState& state) {
  auto node = ObjectCopier::NewDetached(original->name(), NewTransformLike(original->transform()));
  GameObject* copy = node.get();
  // Stored before the recursion below, so a parent precedes its children and the root is at the
  // front, where CopyTree and Instantiate expect it.
  state.nodes.push_back(std::move(node));
  copy->SetLayer(original->layer());
  copy->SetTag(original->tag());
  copy->SetIsStatic(original->isStatic());
  if (!original->activeSelf()) copy->SetActive(false);
  state.table.Add(original, copy);
  state.table.Add(original->transform(), copy->transform());
  state.pairs.emplace_back(original->transform(), copy->transform());

  const auto& components = original->components();
  copy->components_.reserve(components.size());
  copy->transform_->children_.reserve(original->transform()->childCount());
  // Starts at 1 because slot 0 is the transform, which was created and paired above.
  for (std::size_t i = 1; i < components.size(); ++i) {
    const Component* source = components[i].get();
    const ComponentType* type = ComponentRegistry::Of(*source);
    if (!type) {
      Debug::LogError("Instantiate: a component of " + original->name() + " has no registered type; it is left out");
      continue;
    }
    Component* made = ObjectCopier::AttachDetached(copy, type->create());
    made->type_ = type;
    state.table.Add(source, made);
    state.pairs.emplace_back(source, made);
  }
  for (Transform* child : original->transform()->children()) {
    ObjectCopier::LinkDetached(copy, CopyNode(child->gameObject(), state));
  }
  return copy;
}

std::unique_ptr<GameObject> ObjectCopier::NewDetached(std::string name, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name), std::move(transform)));
  // Marks the object as a template, which Object::Destroy refuses; Instantiate clears the flag
  // before the engine adopts it.
  go->prototype_ = true;
  go->activeInHierarchy_ = true;
  return go;
}

void ObjectCopier::LinkDetached(GameObject* parent, GameObject* child) {
  child->transform_->parent_ = parent->transform_;
  parent->transform_->children_.push_back(child->transform_);
  child->transform_->MarkDirty();
}

void ObjectCopier::RefreshDetachedFlags(GameObject* root) { root->RefreshHierarchyFlags(); }

Component* ObjectCopier::AttachDetached(GameObject* go, std::unique_ptr<Component> component) {
  return go->Attach(std::move(component));
}

std::vector<std::unique_ptr<GameObject>> ObjectCopier::CopyTree(const GameObject* original) {
  CopyState state;
  state.table.Reserve(256);
  CopyNode(original, state);
  state.table.Seal();
  // Runs after the whole tree exists, since a field may refer to a node created later than its
  // holder. The enabled flag is copied separately from the reflected fields.
  for (auto& [from, to] : state.pairs) {
    CopyReflectedFields([from = const_cast<Component*>(from)](Fields& f) { from->Reflect(f); },
                        [to = to](Fields& f) { to->Reflect(f); }, state.table);
    if (from->isBehaviour_) static_cast<Behaviour*>(to)->enabled_ = static_cast<const Behaviour*>(from)->enabled_;
    to->OnAfterDeserialize();
  }
  RefreshDetachedFlags(state.nodes.front().get());
  return std::move(state.nodes);
}

GameObject* ObjectCopier::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
  if (!original) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  std::vector<std::unique_ptr<GameObject>> nodes = CopyTree(original);
  GameObject* root = nodes.front().get();
  SceneData* scene = parent ? parent->gameObject()->scene_ : engine.creationScene();
  for (auto& node : nodes) {
    GameObject* go = node.release();
    go->prototype_ = false;
    engine.Adopt(go, scene);
  }
  // With a parent and no world flag, the root keeps the pose CopyTree gave it. The parent link is
  // set before the world pose is written because the local pose depends on it.
  bool keepWorldPose = !parent || instantiateInWorldSpace;
  const Transform* source = original->transform();
  if (parent) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
  } else {
    scene->roots.push_back(root);
  }
  if (keepWorldPose) {
    root->transform_->SetPositionAndRotation(source->position(), source->rotation());
  }
  root->transform_->MarkDirty();
  root->transform_->OnParentChanged();
  // Behaviours join the update order in hierarchy order.
  std::vector<GameObject*> order{root};
  // Breadth-first walk over a list that grows as it runs, hence the index instead of iterators:
  // for A with children B and C, and D under B, the order is A, B, C, D.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (auto& c : order[i]->components_) {
      if (auto* b = c->AsBehaviour()) engine.RegisterBehaviour(b);
    }
    for (Transform* child : order[i]->transform_->children()) order.push_back(child->gameObject());
  }
  // Active flags must reflect the new parent before activation runs.
  root->RefreshHierarchyFlags();
  engine.RunActivation(root);
  return root;
}

}  // namespace engine
