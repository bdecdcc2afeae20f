#pragma once
// Makes copies of a component's template under a parent. The template is
// requested when the factory is made and arrives on a later frame; until then
// Create answers an empty handle.

#include <memory>
#include <string>

#include "core/framework/IObjectFactory.h"
#include "core/framework/PrefabLoader.h"
#include "core/framework/TextFormat.h"
#include "core/framework/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

template <class T>
class BehviourObjectFactory : public IObjectFactory<engine::Ref<T>> {
 public:
  static constexpr const char* path = "Assets.Project.Prefabs.{0}.prefab";

  // `resPath` is the template's folder and name below the templates folder, such as "GameItem.float_coin".
  BehviourObjectFactory(std::string resPath, engine::Transform* parent)
      : _resPath(std::move(resPath)), _parent(parent) {
    // The factory may go before its template arrives.
    std::weak_ptr<Slot> slot = _slot;
    PrefabLoader::Load(AssetPath(), parent, [slot, assetPath = AssetPath()](const engine::GameObject* prefab) {
      auto target = slot.lock();
      if (!target) return;
      T* component = prefab ? prefab->GetComponent<T>() : nullptr;
      if (!component) {
        engine::Debug::LogError("Pool template " + assetPath + " has no " + TypeName<T>());
        return;
      }
      target->obj = component;
    });
  }

  engine::Ref<T> Create() override {
    if (_slot->obj == nullptr) {
      engine::Debug::LogError("Pool template " + AssetPath() + " has not arrived; no " + TypeName<T>() + " made");
      return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(_slot->obj->gameObject(), _parent.get());
    return copy ? copy->GetComponent<T>() : nullptr;
  }

 private:
  struct Slot {
    engine::Ref<T> obj;  // the template's component
  };

  std::string AssetPath() const { return FillFirst(path, _resPath); }

  std::string _resPath;
  engine::Ref<engine::Transform> _parent;
  std::shared_ptr<Slot> _slot = std::make_shared<Slot>();
};
