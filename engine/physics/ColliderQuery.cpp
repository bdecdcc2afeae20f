/*
 * Answers casts and sphere overlaps in two stages: Bullet's broadphase trees yield candidate
 * objects, then exact tests in each collider's own frame decide. An object may stand for one
 * collider or for a body with several parts, so candidates are unpacked and filtered before they
 * are tested. Closest shortens the cast with each hit to prune the rest of the walk, while All
 * keeps the full length and sorts at the end.
 */
#include "engine/physics/ColliderQuery.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/WorldEntries.h"

namespace engine {
namespace {
bool Accepts(const ColliderProxy& proxy, int layerMask, bool hitTriggers) {
  return (layerMask & LayerMask::Bit(proxy.layer())) != 0 && (hitTriggers || !proxy.trigger);
}

bool Accepts(const ColliderProxy& proxy, const CastRequest& request) {
  // A sweep for a body is decided by Blocks alone; the request's layerMask and hitTriggers are
  // then ignored.
  return request.sweeping ? Blocks(proxy, *request.sweeping) : Accepts(proxy, request.layerMask, request.hitTriggers);
}

// Calls `visit(proxy)` for each collider of a Bullet object: itself, or a body's solid parts.
template <class Visit>
void ForEachCollider(const btCollisionObject* object, Visit&& visit) {
  if (ColliderProxy* proxy = ProxyOf(object)) {
    visit(*proxy);
  } else if (BodyEntry* body = BodyOf(object)) {
    for (ColliderProxy* part : body->parts) {
      // Parts without a compoundChild are not solid parts of the body's shape, so they are passed
      // over here.
      if (part->compoundChild) visit(*part);
    }
  }
}

// The cast's swept sphere against the tree's boxes: a slab test with the
// direction's reciprocal worked out once.
class SweptBoxTest {
 public:
  explicit SweptBoxTest(const CastRequest& request) : origin_(ToBullet(request.origin)), grow_(request.radius) {
    for (int i = 0; i < 3; ++i) {
      // A large finite reciprocal keeps 0 * it finite where the direction has no part along an axis.
      float d = request.direction[i];
      // A zero component would give infinity, and 0 times infinity is NaN, which breaks the
      // comparisons in Enters. With 1e30, an origin between the two planes leaves the range open
      // and one outside them pushes near past far.
      inverse_[i] = std::abs(d) < 1e-30f ? (d < 0 ? -1e30f : 1e30f) : 1.0f / d;
      negative_[i] = inverse_[i] < 0;
    }
  }
  // Where the cast enters the node's box, if it does before `reach`.
  bool Enters(const btDbvtNode* node, float reach, float& enter) const {
    const btVector3& lo = node->volume.Mins();
    const btVector3& hi = node->volume.Maxs();
    float near = 0, far = reach;
    for (int i = 0; i < 3; ++i) {
      // The sign picks which plane is met first, so a is the entry and b the exit. With origin 0,
      // direction +1, radius 0.5 and a box from 2 to 4, a is 1.5 and b is 4.5. Growing the box by
      // the radius lets in a little too much at the corners, which the exact test sorts out.
      float a = ((negative_[i] ? hi[i] + grow_ : lo[i] - grow_) - origin_[i]) * inverse_[i];
      float b = ((negative_[i] ? lo[i] - grow_ : hi[i] + grow_) - origin_[i]) * inverse_[i];
      near = a > near ? a : near;
      far = b < far ? b : far;
    }
    // Starts from 0, so a cast that begins inside the box enters at 0.
    enter = near;
    return near <= far;
  }

 private:
  btVector3 origin_;
  float grow_;
  float inverse_[3];
  bool negative_[3];
};

// Walks the broadphase tree's nodes that the swept sphere passes, nearest
// first. `visit(object, reach)` tests a leaf and returns how far the cast
// still needs to look.
template <class Visit>
void WalkCast(const btDbvtBroadphase& broadphase, const CastRequest& request, Visit&& visit) {
  // Shared by all the trees: a hit found in the first also shortens the search of the next.
  float reach = request.maxDistance;
  const SweptBoxTest test(request);
  // Kept between calls to reuse its memory. A visit must not start the same kind of walk on this
  // thread, since that would clear the stack under this one.
  static thread_local std::vector<std::pair<const btDbvtNode*, float>> stack;
  stack.clear();
  for (const btDbvt& set : broadphase.m_sets) {
    float enter;
    if (set.m_root && test.Enters(set.m_root, reach, enter)) stack.emplace_back(set.m_root, enter);
    while (!stack.empty()) {
      auto [node, nodeEnter] = stack.back();
      stack.pop_back();
      // The node was pushed under an older reach. If it enters at 5 and a hit at 3 came since,
      // nothing inside it can be nearer.
      if (nodeEnter > reach) continue;
      if (node->isleaf()) {
        auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
        reach = visit(static_cast<const btCollisionObject*>(proxy->m_clientObject), reach);
        continue;
      }
      float enter0, enter1;
      bool in0 = test.Enters(node->childs[0], reach, enter0), in1 = test.Enters(node->childs[1], reach, enter1);
      // The nearer child goes on top.
      if (in0 && in1 && enter0 < enter1) {
        stack.emplace_back(node->childs[1], enter1);
        stack.emplace_back(node->childs[0], enter0);
      } else {
        if (in0) stack.emplace_back(node->childs[0], enter0);
        if (in1) stack.emplace_back(node->childs[1], enter1);
      }
    }
  }
}

// Candidate triangles of a mesh, each cast against exactly.
class TriangleCaster : public btTriangleCallback {
 public:
  TriangleCaster(const Vector3& origin, const Vector3& direction, float radius, float reach)
      : origin_(origin), direction_(direction), radius_(radius) {
    // Starts at the cast's limit and drops to each hit's distance, so later triangles are tested
    // against a shorter cast.
    best.distance = reach;
  }
  void processTriangle(btVector3* corners, int, int) override {
    CastHit hit;
    if (CastAgainstTriangle(origin_, direction_, radius_, best.distance, FromBullet(corners[0]), FromBullet(corners[1]),
                            FromBullet(corners[2]), hit)) {
      best = hit;
      found = true;
    }
  }
  CastHit best;
  bool found = false;

 private:
  Vector3 origin_, direction_;
  float radius_;
};

bool CastAgainstMesh(const TriangleMesh& mesh, const Vector3& o, const Vector3& d, float radius, float reach,
                     CastHit& hit) {
  const Vector3 grow = Vector3::one * radius;
  float enter, leave;
  int axis;
  // Clips the cast to the mesh's box, grown by the radius, so that the tree walk covers only the
  // stretch from enter to leave.
  if (!RayThroughBox(o, d, reach, mesh.localMin() - grow, mesh.localMax() + grow, enter, leave, axis)) return false;
  // Bullet's tree walk needs a segment of some length.
  leave = std::max(leave, enter + 1e-4f);
  // The caster gets the original origin, not the clipped start, so hit distances are measured from
  // where the cast began.
  TriangleCaster caster(o, d, radius, reach);
  btVector3 from = ToBullet(o + d * enter), to = ToBullet(o + d * leave);
  if (radius > 0) {
    mesh.tree().performConvexcast(&caster, from, to, ToBullet(-grow), ToBullet(grow));
  } else {
    mesh.tree().performRaycast(&caster, from, to);
  }
  if (caster.found) hit = caster.best;
  return caster.found;
}

// The cast against one collider, in the world.
bool CastAgainst(const ColliderProxy& proxy, const CastRequest& request, float reach, RaycastHit& out) {
  const ColliderShape& shape = proxy.shape;
  // The shape's frame differs by rotation and position only, as scale is already in the sizes.
  // Lengths are therefore equal in both, and the hit distance needs no conversion.
  Vector3 o = shape.ToLocal(request.origin), d = shape.ToLocalDirection(request.direction);
  const float r = request.radius;
  CastHit hit;
  bool found = false;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      found = CastAgainstBox(o, d, r, reach, shape.halfExtents, hit);
      break;
    case ColliderShape::Kind::Sphere:
      found = CastAgainstSphere(o, d, r, reach, shape.radius, hit);
      break;
    case ColliderShape::Kind::Capsule:
      found = CastAgainstCapsule(o, d, r, reach, -shape.SegmentEnd(), shape.SegmentEnd(), shape.radius, hit);
      break;
    case ColliderShape::Kind::Mesh:
      found = CastAgainstMesh(*shape.mesh, o, d, r, reach, hit);
      break;
  }
  // Leaves `out` untouched on a miss; Closest relies on this to keep its best hit so far.
  if (!found) return false;
  out.point = shape.ToWorld(hit.point);
  out.normal = shape.rotation * hit.normal;
  out.distance = hit.distance;
  out.SetCollider(proxy.collider);
  return true;
}

class TriangleToucher : public btTriangleCallback {
 public:
  TriangleToucher(const Vector3& center, float radius) : center_(center), radius_(radius) {}
  void processTriangle(btVector3* c, int, int) override {
    Vector3 closest = ClosestPointOnTriangle(center_, FromBullet(c[0]), FromBullet(c[1]), FromBullet(c[2]));
    // Accumulates over the triangles, so one within the radius is enough.
    touched |= (closest - center_).sqrMagnitude() <= radius_ * radius_;
  }
  bool touched = false;

 private:
  Vector3 center_;
  float radius_;
};

bool SphereTouches(const ColliderProxy& proxy, const Vector3& center, float radius) {
  const ColliderShape& shape = proxy.shape;
  Vector3 c = shape.ToLocal(center);
  // Compares squares to avoid a root. For round shapes the reach is the sum of both radii: 1 and
  // 0.5 touch up to 1.5 between the centres.
  auto within = [&](const Vector3& closest, float reach) { return (c - closest).sqrMagnitude() <= reach * reach; };
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return within(ClosestPointOnBox(c, shape.halfExtents), radius);
    case ColliderShape::Kind::Sphere:
      return within(Vector3::zero, radius + shape.radius);
    case ColliderShape::Kind::Capsule:
      return within(ClosestPointOnSegment(c, -shape.SegmentEnd(), shape.SegmentEnd()), radius + shape.radius);
    case ColliderShape::Kind::Mesh: {
      TriangleToucher toucher(c, radius);
      Vector3 grow = Vector3::one * radius;
      // The tree picks triangles near the sphere's bounding cube and the toucher decides. Only the
      // surface counts: a sphere deep inside a closed mesh, out of reach of its triangles, does
      // not touch it.
      shape.mesh->tree().processAllTriangles(&toucher, ToBullet(c - grow), ToBullet(c + grow));
      return toucher.touched;
    }
  }
  return false;
}
}  // namespace

bool ColliderQuery::Closest(const CastRequest& request, RaycastHit& hit) const {
  bool found = false;
  WalkCast(broadphase_, request, [&](const btCollisionObject* object, float reach) {
    ForEachCollider(object, [&](const ColliderProxy& proxy) {
      if (Accepts(proxy, request) && CastAgainst(proxy, request, reach, hit)) {
        // Shortens the cast for the body's remaining parts and, once returned, for the rest of the
        // walk. `hit` always holds the latest accepted hit.
        reach = hit.distance;
        found = true;
      }
    });
    return reach;
  });
  return found;
}

std::vector<RaycastHit> ColliderQuery::All(const CastRequest& request) const {
  std::vector<RaycastHit> hits;
  WalkCast(broadphase_, request, [&](const btCollisionObject* object, float reach) {
    ForEachCollider(object, [&](const ColliderProxy& proxy) {
      RaycastHit hit;
      if (Accepts(proxy, request) && CastAgainst(proxy, request, reach, hit)) {
        hits.push_back(hit);
      }
    });
    // Returned unchanged, so a near hit does not hide the colliders behind it.
    return reach;
  });
  // The walk's order is only roughly by distance, hence the sort; hits at equal distance keep the
  // order they were found in.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> ColliderQuery::Overlapping(const Vector3& center, float radius, int layerMask,
                                                  bool hitTriggers) const {
  struct Collect : btDbvt::ICollide {
    std::vector<const btCollisionObject*> objects;
    void Process(const btDbvtNode* leaf) override {
      auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
      objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
  } collect;
  Vector3 grow = Vector3::one * radius;
  // A cube around the sphere, so its corners let in objects that SphereTouches then rejects: for
  // radius 1 a corner lies about 1.73 away.
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(center - grow), ToBullet(center + grow));
  for (const btDbvt& set : broadphase_.m_sets) set.collideTV(set.m_root, volume, collect);
  std::vector<Collider*> found;
  for (const btCollisionObject* object : collect.objects) {
    ForEachCollider(object, [&](const ColliderProxy& proxy) {
      if (Accepts(proxy, layerMask, hitTriggers) && SphereTouches(proxy, center, radius))
        found.push_back(proxy.collider);
    });
  }
  // In tree order, not sorted by distance.
  return found;
}

}  // namespace engine
