#pragma once
// An axis-aligned box in world space, as a centre and half sizes.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);
  // Grows the box to hold `point` or `other`.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
  // Boundaries included.
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
};

}  // namespace engine
