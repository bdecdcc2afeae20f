/*
 * Keeps one loaded bundle alive for as long as something needs it. Two counts decide that:
 * refCount, raised on a target by AddDependency and lowered by Dispose of the dependent, and the
 * weak user list, filled by Retain and pruned by UpdateReference. isUnused combines both with the
 * bundle's age, and Dispose releases everything and leaves the container pointers null as the mark
 * of a disposed bundle.
 */
#include "core/assets/AssetBundleInfo.h"

#include <algorithm>
#include <stdexcept>

#include "core/assets/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Template.h"

namespace Game::ABSystem {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using InfoPool = HashSetPool<std::shared_ptr<AssetBundleInfo>>;

AssetBundleInfo::AssetBundleInfo()
    : deps(InfoPool::Get()), depChildren(ListPool<std::string>::Get()), references(ListPool<Ref<Object>>::Get()) {}

AssetBundleInfo::~AssetBundleInfo() {
  InfoPool::Release(deps);
  ListPool<std::string>::Release(depChildren);
  ListPool<Ref<Object>>::Release(references);
}

std::shared_ptr<engine::Asset> AssetBundleInfo::mainObject() {
  // A failed load is not remembered, so the next call tries again. After Dispose the bundle is
  // gone and the answer is none.
  if (!_mainObject && _isReady && bundle) {
    std::vector<std::string> names = bundle->GetAllAssetNames();
    if (!names.empty()) _mainObject = bundle->LoadAsset(names.front());
  }
  return _mainObject;
}

std::shared_ptr<engine::Asset> AssetBundleInfo::Require(Object* user) {
  // Comes first, so a null user throws before anything is loaded; the user is held even when there
  // is no main asset.
  Retain(user);
  return mainObject();
}

GameObject* AssetBundleInfo::Instantiate() { return Instantiate(true); }

GameObject* AssetBundleInfo::Instantiate(bool enable) {
  return InstantiateCopy(enable, [](const GameObject* root) { return Object::Instantiate(root); });
}

GameObject* AssetBundleInfo::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                         bool enable) {
  return InstantiateCopy(enable, [&](const GameObject* root) { return Object::Instantiate(root, position, rotation); });
}

GameObject* AssetBundleInfo::InstantiateCopy(bool enable, const std::function<GameObject*(const GameObject*)>& copy) {
  auto prefab = std::dynamic_pointer_cast<engine::Template>(mainObject());
  if (!prefab || prefab->isScene() || !prefab->root()) return nullptr;
  prefab->root()->SetActive(enable);
  GameObject* made = copy(prefab->root());
  made->SetName(prefab->name());
  // The copy is itself the user, so the bundle stays loaded until the copy is destroyed.
  Retain(made);
  return made;
}

void AssetBundleInfo::Retain(Object* owner) {
  if (!owner) throw std::invalid_argument("Please set the user!");
  if (!references) return;  // disposed: nothing left to hold
  // An owner is listed once however often it asks.
  bool held = std::any_of(references->begin(), references->end(), [&](const Ref<Object>& r) { return r == owner; });
  if (!held) references->emplace_back(owner);
}

int AssetBundleInfo::UpdateReference() {
  if (!references) return 0;
  std::erase_if(*references, [](const Ref<Object>& r) { return r == nullptr; });
  return static_cast<int>(references->size());
}

bool AssetBundleInfo::isUnused() {
  // With _readyTime 10 and minLifeTime 5 the bundle is kept at 15 and may go just after.
  return _isReady && refCount <= 0 && UpdateReference() == 0 && engine::Time::time - _readyTime > minLifeTime;
}

void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& target) {
  // A bundle depending on itself would never reach a refCount of zero, and a repeated target would
  // be counted twice but released once.
  if (!target || target.get() == this || !deps || deps->contains(target)) return;
  deps->insert(target);
  ++target->refCount;
  if (target->depChildren) target->depChildren->push_back(bundleName);
}

void AssetBundleInfo::Dispose() {
  if (bundle) bundle->Unload();
  bundle.reset();
  _mainObject.reset();
  if (deps) {
    for (const auto& dependency : *deps) {
      // The dependency may have been disposed first and have no list any more; its count is
      // lowered all the same.
      if (auto* children = dependency->depChildren) {
        if (auto it = std::find(children->begin(), children->end(), bundleName); it != children->end())
          children->erase(it);
      }
      --dependency->refCount;
    }
  }
  InfoPool::Release(deps);
  ListPool<std::string>::Release(depChildren);
  ListPool<Ref<Object>>::Release(references);
  deps = nullptr;
  depChildren = nullptr;
  references = nullptr;
  // Moved out and cleared before the call, so it runs once and may set a new onUnloaded.
  if (OnUnloadedHandler handler = std::move(onUnloaded)) {
    onUnloaded = nullptr;
    handler(*this);
  }
}

std::string AssetBundleInfo::GetScenePath() const {
  if (!bundle) return {};
  std::vector<std::string> paths = bundle->GetAllScenePaths();
  return paths.empty() ? std::string() : paths.front();
}

}  // namespace Game::ABSystem
