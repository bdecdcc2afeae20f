/*
 * Scales a box's size into world half extents, and reports each setter's edit through Changed so
 * that a collider already in the world is updated.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
  center_ = center;
  Changed();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  Changed();
}

bool BoxCollider::WorldShape(ColliderShape& shape) const {
  shape = PosedShape(ColliderShape::Kind::Box, center_);
  Vector3 half = Vector3::Scale(size_, AbsoluteScale()) * 0.5f;
  // A negative size still gives positive half extents: size -2 under scale 3 gives 3.
  shape.halfExtents = {std::abs(half.x), std::abs(half.y), std::abs(half.z)};
  return true;
}

void BoxCollider::Reflect(Fields& fields) {
  Collider::Reflect(fields);
  fields("center", center_);
  fields("size", size_);
}

}  // namespace engine
