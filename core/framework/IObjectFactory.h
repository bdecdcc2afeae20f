#pragma once

// Makes the new objects of a pool whose stack is empty.
template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual T Create() = 0;
};
