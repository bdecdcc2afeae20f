#pragma once

// A pool hands out objects of type T (for components: a weak handle) and takes them back.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual T Allocate() = 0;
  // True when the object was taken back.
  virtual bool Recycle(T obj) = 0;
};
