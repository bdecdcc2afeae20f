/*
 * Turns a capsule's fields into a world radius and a straight half length, and reports each
 * setter's edit through Changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
  center_ = center;
  Changed();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Changed();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = direction;
  Changed();
}

bool CapsuleCollider::WorldShape(ColliderShape& shape) const {
  shape = PosedShape(ColliderShape::Kind::Capsule, center_);
  Vector3 s = AbsoluteScale();
  // The stored direction may be out of range; the clamp keeps the index into the scale valid.
  int axis = std::clamp(direction_, 0, 2);
  shape.axis = axis;
  shape.radius = std::abs(radius_) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Never less than the radius, so halfLength cannot go negative. Height 2 and radius 0.5 unscaled
  // leave 0.5; a radius of 1.5 leaves 0, a sphere.
  float halfHeight = std::max(std::abs(height_) * s[axis] * 0.5f, shape.radius);
  shape.halfLength = halfHeight - shape.radius;
  return true;
}

void CapsuleCollider::Reflect(Fields& fields) {
  Collider::Reflect(fields);
  fields("center", center_);
  fields("radius", radius_);
  fields("height", height_);
  fields("direction", direction_);
}

}  // namespace engine
