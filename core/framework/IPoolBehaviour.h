#pragma once

// Implemented by every pooled component.
class IPoolBehaviour {
 public:
  virtual ~IPoolBehaviour() = default;
  virtual bool isRecycled() const = 0;
  virtual void SetIsRecycled(bool recycled) = 0;
  // The object is going back into its pool.
  virtual void OnRecycle() = 0;
};
