#pragma once
// Pools of the bundle system's temporary and per-record collections. A pool
// makes what it lacks and keeps every element it made until the program
// ends, so it grows to the most in use at once and never shrinks. Main
// thread only.
//
//   std::vector<std::string>* keys = ListPool<std::string>::Get();
//   ...
//   ListPool<std::string>::Release(keys);  // emptied, back in the pool

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Debug.h"

namespace Game::ABSystem {

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  int countAll = 0;
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll - countInactive(); }

  // The element released last, or a new one.
  T* Get() {
    T* element;
    if (m_Stack.empty()) {
      made_.push_back(std::make_unique<T>());
      element = made_.back().get();
      ++countAll;
    } else {
      element = m_Stack.back();
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!element) return;
    if (!m_Stack.empty() && m_Stack.back() == element) {
      engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

 private:
  std::vector<T*> m_Stack;  // released elements, the last on top
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  std::vector<std::unique_ptr<T>> made_;
};

// One static pool of a kind of collection; a released collection is emptied.
// A list that grew past kKeptCapacity also gives its storage back: the same
// lists serve passes over every loaded bundle and records that live as long
// as their bundle, which would otherwise each end up holding the largest
// storage a pass ever needed.
template <class Collection>
class CollectionPool {
 public:
  static constexpr std::size_t kKeptCapacity = 64;

  static Collection* Get() { return Pool().Get(); }
  static void Release(Collection* collection) { Pool().Release(collection); }
  static ObjectPool<Collection>& Pool() {
    static ObjectPool<Collection> pool(nullptr, [](Collection& collection) {
      collection.clear();
      if constexpr (requires { collection.capacity(); }) {
        if (collection.capacity() > kKeptCapacity) collection.shrink_to_fit();
      }
    });
    return pool;
  }
};

template <class T>
class ListPool : public CollectionPool<std::vector<T>> {};

template <class T>
class HashSetPool : public CollectionPool<std::unordered_set<T>> {};

}  // namespace Game::ABSystem
