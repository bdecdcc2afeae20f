#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
using V = Vector3;

float Dot(const V& a, const V& b) { return V::Dot(a, b); }

// First t in [0, maxT] at which the ray meets the sphere; the origin is outside it.
bool RaySphere(const V& o, const V& d, const V& center, float r, float maxT, float& t) {
  V oc = o - center;
  float b = Dot(oc, d);
  float c = Dot(oc, oc) - r * r;
  float h = b * b - c;
  if (h < 0) return false;
  float hit = -b - std::sqrt(h);
  if (hit < 0 || hit > maxT) return false;
  t = hit;
  return true;
}

// First t in [0, maxT] at which the ray meets the round side of the capsule
// around segment [a, b], between its ends.
bool RayCylinderSide(const V& o, const V& d, const V& a, const V& b, float r, float maxT, float& t) {
  V ba = b - a, oa = o - a;
  float baba = Dot(ba, ba), bard = Dot(ba, d), baoa = Dot(ba, oa);
  float k2 = baba - bard * bard;
  if (k2 <= 1e-9f * baba) return false;  // parallel to the axis: only the ends can be met
  float k1 = baba * Dot(d, oa) - baoa * bard;
  float k0 = baba * Dot(oa, oa) - baoa * baoa - r * r * baba;
  float h = k1 * k1 - k2 * k0;
  if (h < 0) return false;
  float hit = (-k1 - std::sqrt(h)) / k2;
  float along = baoa + hit * bard;
  if (hit < 0 || hit > maxT || along <= 0 || along >= baba) return false;
  t = hit;
  return true;
}

// The ray against everything within `r` of segment [a, b] (a capsule; a sphere when a == b).
// On a hit, `hit.point` is the nearest point of the segment.
bool RayAroundSegment(const V& o, const V& d, float maxT, const V& a, const V& b, float r, CastHit& hit) {
  V start = ClosestPointOnSegment(o, a, b);
  if ((o - start).sqrMagnitude() <= r * r) return false;
  float best = maxT, t;
  bool found = false;
  if (RayCylinderSide(o, d, a, b, r, best, t)) best = t, found = true;
  if (RaySphere(o, d, a, r, best, t)) best = t, found = true;
  if (RaySphere(o, d, b, r, best, t)) best = t, found = true;
  if (!found) return false;
  V center = o + d * best;
  hit.distance = best;
  hit.point = ClosestPointOnSegment(center, a, b);
  hit.normal = (center - hit.point).normalized();
  return true;
}

bool Nearer(bool found, const CastHit& candidate, CastHit& best) {
  if (!found || candidate.distance > best.distance) return false;
  best = candidate;
  return true;
}
}  // namespace

V ClosestPointOnSegment(const V& p, const V& a, const V& b) {
  V ab = b - a;
  float length2 = Dot(ab, ab);
  if (length2 <= 0) return a;
  return a + ab * std::clamp(Dot(p - a, ab) / length2, 0.0f, 1.0f);
}

V ClosestPointOnBox(const V& p, const V& h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

V ClosestPointOnTriangle(const V& p, const V& a, const V& b, const V& c) {
  // By the region of the triangle's plane that p projects into.
  V ab = b - a, ac = c - a, ap = p - a;
  float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  V bp = p - b;
  float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  V cp = p - c;
  float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

bool RayThroughBox(const V& o, const V& d, float maxDistance, const V& min, const V& max, float& enter, float& leave,
                   int& enterAxis) {
  enter = 0;
  leave = maxDistance;
  enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < min[i] || o[i] > max[i]) return false;
      continue;
    }
    float inverse = 1.0f / d[i];
    float t0 = (min[i] - o[i]) * inverse, t1 = (max[i] - o[i]) * inverse;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) enter = t0, enterAxis = i;
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

bool CastAgainstSphere(const V& origin, const V& direction, float castRadius, float maxDistance, float radius,
                       CastHit& hit) {
  return CastAgainstCapsule(origin, direction, castRadius, maxDistance, V::zero, V::zero, radius, hit);
}

bool CastAgainstCapsule(const V& origin, const V& direction, float castRadius, float maxDistance, const V& a,
                        const V& b, float radius, CastHit& hit) {
  if (!RayAroundSegment(origin, direction, maxDistance, a, b, castRadius + radius, hit)) return false;
  hit.point += hit.normal * radius;
  return true;
}

bool CastAgainstBox(const V& origin, const V& direction, float castRadius, float maxDistance, const V& h,
                    CastHit& hit) {
  if ((origin - ClosestPointOnBox(origin, h)).sqrMagnitude() <= castRadius * castRadius) return false;
  V grown = h + V::one * castRadius;
  float enter, leave;
  int axis;
  if (!RayThroughBox(origin, direction, maxDistance, -grown, grown, enter, leave, axis)) return false;
  V p = origin + direction * enter;
  // Which sides of the box the sphere's centre is beyond where it enters the grown box.
  int outside[3], count = 0;
  for (int i = 0; i < 3; ++i) {
    outside[i] = p[i] > h[i] ? 1 : (p[i] < -h[i] ? -1 : 0);
    if (i == axis && outside[i] == 0) outside[i] = direction[i] < 0 ? 1 : -1;
    count += outside[i] != 0;
  }
  if (count <= 1 || castRadius <= 0) {
    if (axis < 0) return false;  // inside the grown box yet not near the box: rounding error
    hit.distance = enter;
    hit.normal = V::zero;
    hit.normal[axis] = static_cast<float>(outside[axis]);
    hit.point = ClosestPointOnBox(p - hit.normal * castRadius, h);
    return true;
  }
  // Beyond an edge or a corner: the sphere meets the edges there first.
  V corner(outside[0] * h.x, outside[1] * h.y, outside[2] * h.z);
  bool found = false;
  CastHit best;
  best.distance = maxDistance;
  for (int i = 0; i < 3; ++i) {
    V a = corner, b = corner;
    if (outside[i] == 0) {
      a[i] = -h[i], b[i] = h[i];  // the edge along the one axis it is within
    } else if (count == 3) {
      b[i] = -corner[i];  // an edge from the corner
    } else {
      continue;
    }
    CastHit edge;
    found |= Nearer(RayAroundSegment(origin, direction, best.distance, a, b, castRadius, edge), edge, best);
  }
  if (found) hit = best;
  return found;
}

bool CastAgainstTriangle(const V& origin, const V& direction, float castRadius, float maxDistance, const V& a,
                         const V& b, const V& c, CastHit& hit) {
  V n = V::Cross(b - a, c - a);
  float area2 = n.magnitude();
  if (area2 <= 1e-12f) return false;
  n = n / area2;
  float height = Dot(origin - a, n);
  if (height <= 0) return false;  // behind the front, or in its plane
  if (castRadius > 0 && (origin - ClosestPointOnTriangle(origin, a, b, c)).sqrMagnitude() <= castRadius * castRadius) {
    return false;
  }
  float approach = -Dot(direction, n);
  if (approach > 0) {
    float t = (height - castRadius) / approach;
    if (t >= 0 && t <= maxDistance) {
      V q = origin + direction * t - n * castRadius;
      // Inside when q is on the inner side of every edge.
      if (Dot(V::Cross(b - a, q - a), n) >= 0 && Dot(V::Cross(c - b, q - b), n) >= 0 &&
          Dot(V::Cross(a - c, q - c), n) >= 0) {
        hit.distance = t;
        hit.point = q;
        hit.normal = n;
        return true;
      }
    }
  }
  if (castRadius <= 0) return false;
  bool found = false;
  CastHit best;
  best.distance = maxDistance;
  const V* corners[4] = {&a, &b, &c, &a};
  for (int i = 0; i < 3; ++i) {
    CastHit edge;
    found |= Nearer(RayAroundSegment(origin, direction, best.distance, *corners[i], *corners[i + 1], castRadius, edge),
                    edge, best);
  }
  if (found) hit = best;
  return found;
}

}  // namespace engine
