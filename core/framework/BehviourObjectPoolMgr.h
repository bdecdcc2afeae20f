#pragma once
// The component pools by component type. The first pool registered for a type
// stays; Get and Push of a type without a pool log an error and do nothing.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/framework/IPool.h"
#include "core/framework/Singleton.h"
#include "core/framework/TypeName.h"
#include "engine/core/Object.h"

class BehviourObjectPoolMgr : public Singleton<BehviourObjectPoolMgr> {
 public:
  template <class T>
  using PoolOf = IPool<engine::Ref<T>>;

  template <class T>
  void RegisterPool(std::shared_ptr<PoolOf<T>> pool) {
    _dic.try_emplace(std::type_index(typeid(T)), std::move(pool));
  }

  // The pool registered for T, or null.
  template <class T>
  PoolOf<T>* GetPool() const {
    auto found = _dic.find(std::type_index(typeid(T)));
    return found == _dic.end() ? nullptr : static_cast<PoolOf<T>*>(found->second.get());
  }

  // An object of T's pool; empty without a pool.
  template <class T>
  engine::Ref<T> Get() {
    PoolOf<T>* pool = GetPool<T>();
    if (!pool) {
      LogNoPool(TypeName<T>());
      return nullptr;
    }
    return pool->Allocate();
  }

  // Whether T's pool took the object back; false without a pool.
  template <class T>
  bool Push(engine::Ref<T> obj) {
    PoolOf<T>* pool = GetPool<T>();
    if (!pool) {
      LogNoPool(TypeName<T>());
      return false;
    }
    return pool->Recycle(std::move(obj));
  }

 private:
  friend class Singleton<BehviourObjectPoolMgr>;
  BehviourObjectPoolMgr() = default;
  static void LogNoPool(const std::string& typeName);

  std::unordered_map<std::type_index, std::shared_ptr<void>> _dic;
};
