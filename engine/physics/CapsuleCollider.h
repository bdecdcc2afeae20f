#pragma once
// A capsule around `center`: `height` from end to end (caps included) along
// `direction` (0 x, 1 y, 2 z of its transform), `radius` round. Under scale
// the height follows its axis and the radius the larger of the other two.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int direction);

  bool WorldShape(ColliderShape& shape) const override;
  void Reflect(Fields& fields) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
