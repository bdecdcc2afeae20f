#pragma once
// A pool of copies of one component template (T implements IPoolBehaviour).
// Objects are handed out as weak handles: one destroyed while it waited in
// the stack is skipped, never handed out.

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "core/framework/BehviourObjectFactory.h"
#include "core/framework/IPoolBehaviour.h"
#include "core/framework/Pool.h"

template <class T>
class BehviourObjectPool : public Pool<engine::Ref<T>> {
  static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolBehaviour, T>,
                "BehviourObjectPool needs a component that implements IPoolBehaviour");
  using Base = Pool<engine::Ref<T>>;

 public:
  BehviourObjectPool(std::string resPath, engine::Transform* parent)
      : Base(std::make_unique<BehviourObjectFactory<T>>(std::move(resPath), parent)) {}

  // Empty (logged by the factory) while the template has not arrived.
  engine::Ref<T> Allocate() override {
    engine::Ref<T> obj;
    while (obj == nullptr && !this->_cacheStack.empty()) obj = Base::Allocate();
    if (obj == nullptr) obj = this->_objFactory->Create();
    if (obj != nullptr) obj->SetIsRecycled(false);
    return obj;
  }

  // Refuses an empty or destroyed object, one marked recycled, and one already
  // waiting in this stack whatever its flag says.
  bool Recycle(engine::Ref<T> obj) override {
    if (obj == nullptr || obj->isRecycled() || IsWaiting(obj)) return false;
    obj->SetIsRecycled(true);
    obj->OnRecycle();
    this->_cacheStack.push_back(std::move(obj));
    return true;
  }

 private:
  bool IsWaiting(const engine::Ref<T>& obj) const {
    return std::any_of(this->_cacheStack.begin(), this->_cacheStack.end(),
                       [&](const engine::Ref<T>& waiting) { return waiting == obj; });
  }
};
