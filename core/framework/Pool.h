#pragma once
// Base of the pools: a last-in-first-out stack of waiting objects and the
// factory that makes a new one when the stack is empty. Unbounded.

#include <memory>
#include <utility>
#include <vector>

#include "core/framework/IObjectFactory.h"
#include "core/framework/IPool.h"

template <class T>
class Pool : public IPool<T> {
 public:
  // Objects waiting for reuse.
  int Count() const { return static_cast<int>(_cacheStack.size()); }

  // The most recently recycled object, or a new one from the factory.
  T Allocate() override {
    if (_cacheStack.empty()) return _objFactory->Create();
    T obj = std::move(_cacheStack.back());
    _cacheStack.pop_back();
    return obj;
  }
  bool Recycle(T obj) override = 0;

 protected:
  explicit Pool(std::unique_ptr<IObjectFactory<T>> factory) : _objFactory(std::move(factory)) {}

  std::vector<T> _cacheStack;  // back is the top
  std::unique_ptr<IObjectFactory<T>> _objFactory;
};
