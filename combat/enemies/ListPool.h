#pragma once
// A battle pool: every object made from one template in this battle, each
// once. A get hands out the first object that is not active in the scene,
// else a new copy of the template; giving back only deactivates. The pool
// never shrinks during a battle; the teardown destroys its objects.

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
class ListPool {
 public:
  void SetTemplate(engine::GameObject* prototype) { template_ = prototype; }
  engine::GameObject* Template() const { return template_.get(); }

  // Not activated: the caller prepares the object first. Null, logged, without a
  // template or when the template lacks the component.
  T* Get(engine::Transform* parent) {
    for (const engine::Ref<T>& item : items_) {
      if (item && !item->gameObject()->activeInHierarchy()) return item.get();
    }
    if (!template_) {
      engine::Debug::LogError("A battle pool was asked for an object before its template loaded");
      return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(template_.get(), parent);
    T* item = copy->GetComponent<T>();
    if (!item) {
      engine::Debug::LogError("The template " + template_->name() + " lacks the component its pool hands out");
      engine::Object::Destroy(copy);
      return nullptr;
    }
    items_.emplace_back(item);
    return item;
  }

  const std::vector<engine::Ref<T>>& Items() const { return items_; }

  // Destroys every object of the pool; with `withTemplate` the template too.
  void DestroyAll(bool withTemplate) {
    for (const engine::Ref<T>& item : items_) {
      if (item) engine::Object::Destroy(item->gameObject());
    }
    items_.clear();
    if (withTemplate && template_) engine::Object::Destroy(template_.get());
    if (withTemplate) template_ = nullptr;
  }

 private:
  engine::Ref<engine::GameObject> template_;
  std::vector<engine::Ref<T>> items_;
};
