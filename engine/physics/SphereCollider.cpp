/*
 * Keeps a centre and radius in local terms and turns them into a posed, scaled sphere when asked;
 * both setters end in Changed().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
  center_ = center;
  Changed();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

bool SphereCollider::WorldShape(ColliderShape& shape) const {
  shape = PosedShape(ColliderShape::Kind::Sphere, center_);
  Vector3 s = AbsoluteScale();
  // A radius of 0.5 under scale (1, 3, 2) becomes 1.5; std::abs keeps a negative radius from
  // giving a negative size.
  shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return true;
}

void SphereCollider::Reflect(Fields& fields) {
  Collider::Reflect(fields);
  fields("center", center_);
  fields("radius", radius_);
}

}  // namespace engine
