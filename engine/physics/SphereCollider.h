#pragma once
// A sphere around `center`; under a non-uniform scale its radius follows the
// largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  bool WorldShape(ColliderShape& shape) const override;
  void Reflect(Fields& fields) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
