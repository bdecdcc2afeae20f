#pragma once
// An axis-aligned box: centre and half-size (extents), in world or local units.

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
  static constexpr Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  constexpr bool Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  constexpr bool Intersects(const Bounds& o) const {
    Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  void SetMinMax(const Vector3& min, const Vector3& max) { *this = MinMax(min, max); }
  // Grows every side by half of `amount`.
  void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
  void Encapsulate(const Vector3& p) { *this = MinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) { *this = MinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max())); }

  // The box around this box carried by `m` (for local bounds to world bounds).
  Bounds Transformed(const glm::mat4& m) const {
    glm::vec3 c = m * glm::vec4(glm::vec3(center), 1.0f);
    glm::vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(glm::vec3(m[axis])) * extents[axis];
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
  }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
