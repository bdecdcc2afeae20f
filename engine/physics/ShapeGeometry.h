#pragma once
// Exact casts of a moving sphere (a ray when its radius is 0) against the
// collider shapes, and sphere overlap tests, in the shape's own frame: boxes
// centred on the origin along the axes, capsules around a segment, one-sided
// triangles (the front is where (b - a) x (c - a) points). A cast that starts
// inside or touching a shape does not hit it; that is how casts from within a
// collider pass through it.

#include "engine/core/Math.h"

namespace engine {

struct CastHit {
  float distance = 0;  // along the unit direction
  Vector3 point;       // on the shape's surface
  Vector3 normal;      // of the shape's surface at `point`
};

// `direction` is a unit vector; hits beyond `maxDistance` are not hits.
bool CastAgainstSphere(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                       float radius, CastHit& hit);
bool CastAgainstCapsule(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                        const Vector3& a, const Vector3& b, float radius, CastHit& hit);
bool CastAgainstBox(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                    const Vector3& halfExtents, CastHit& hit);
bool CastAgainstTriangle(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                         const Vector3& a, const Vector3& b, const Vector3& c, CastHit& hit);

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
Vector3 ClosestPointOnBox(const Vector3& p, const Vector3& halfExtents);
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

// Where a ray enters and leaves a box grown by `grow`; false when it misses it
// within [0, maxDistance]. `enterAxis` is -1 when the origin is inside.
bool RayThroughBox(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& min,
                   const Vector3& max, float& enter, float& leave, int& enterAxis);

}  // namespace engine
