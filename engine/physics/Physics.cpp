/*
 * Answers casts and overlap tests against the current engine's PhysicsWorld and keeps the layer
 * collision matrix. Casts run through CastClosest or CastAll: Prepare fills and checks the
 * request, SyncedWorld brings the world up to date, and the world's query object searches.
 * Unusable arguments or a missing world give a miss or an empty list, not an error. The matrix
 * belongs to the process and outlives any one world.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Bit j of row i: layers i and j collide.
std::array<std::uint32_t, LayerMask::kLayerCount>& Matrix() {
  // Filled once, on first use, with every bit set, so all layers collide until
  // IgnoreLayerCollision parts them.
  static std::array<std::uint32_t, LayerMask::kLayerCount> matrix = [] {
    std::array<std::uint32_t, LayerMask::kLayerCount> all;
    all.fill(~0u);
    return all;
  }();
  return matrix;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Asks with IfExists so that a query does not create a world: without one, no collider has joined
// and there is nothing to hit. Sync has to run before the query is used, since colliders that
// joined or moved since the last step are not yet in place in Bullet.
const PhysicsWorld* SyncedWorld() {
  if (!Engine::Exists()) return nullptr;
  PhysicsWorld* world = PhysicsWorld::IfExists();
  if (world) world->Sync();
  return world;
}

bool HitsTriggers(QueryTriggerInteraction interaction) {
  return interaction == QueryTriggerInteraction::Collide ||
         (interaction == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// Returns whether the cast can hit at all. A false result means the request must not be used.
bool Prepare(CastRequest& request, const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
             int layerMask, QueryTriggerInteraction interaction) {
  request.origin = origin;
  // Unit length makes maxDistance a distance in world units: direction (0, 0, 5) with maxDistance
  // 10 reaches 10 units, not 50.
  request.direction = direction.normalized();
  request.radius = radius;
  request.maxDistance = maxDistance;
  request.layerMask = layerMask;
  request.hitTriggers = HitsTriggers(interaction);
  // Radius 0 is valid and makes the cast a plain ray. The direction is tested after normalising,
  // so one that comes out as zero is refused.
  return request.direction != Vector3::zero && maxDistance > 0 && radius >= 0;
}

bool CastClosest(const Vector3& origin, const Vector3& direction, float radius, RaycastHit& hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction interaction) {
  CastRequest request;
  // Checked before SyncedWorld, so a refused cast does not cost a sync; `hit` is then left as the
  // caller passed it.
  if (!Prepare(request, origin, direction, radius, maxDistance, layerMask, interaction)) return false;
  const PhysicsWorld* world = SyncedWorld();
  return world && world->query().Closest(request, hit);
}

std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                QueryTriggerInteraction interaction) {
  CastRequest request;
  if (!Prepare(request, ray.origin, ray.direction, radius, maxDistance, layerMask, interaction)) return {};
  const PhysicsWorld* world = SyncedWorld();
  return world ? world->query().All(request) : std::vector<RaycastHit>();
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  // The search needs somewhere to put its hit; this overload drops it and keeps only the yes or
  // no.
  RaycastHit hit;
  return CastClosest(origin, direction, 0, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  return CastClosest(origin, direction, 0, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  return CastClosest(ray.origin, ray.direction, 0, hit, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
  return CastAll(ray, 0, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction queryTriggerInteraction) {
  return CastClosest(ray.origin, ray.direction, radius, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  return CastClosest(origin, direction, radius, hit, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction queryTriggerInteraction) {
  return CastAll(ray, radius, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
  // There is no direction or distance to check, so Prepare is not used. Radius 0 is let through
  // and tests a single point.
  if (radius < 0) return {};
  const PhysicsWorld* world = SyncedWorld();
  return world ? world->query().Overlapping(position, radius, layerMask, HitsTriggers(queryTriggerInteraction))
               : std::vector<Collider*>();
}

// Keeps the matrix symmetric, so a lookup may name the layers in either order. Ignoring layers 3
// and 5 clears bit 5 (value 32) in row 3 and bit 3 (value 8) in row 5. Pairs already in contact
// are parted at the next step, because MeetingOf reads the matrix each time it is asked.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Debug::LogError("IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(layer1) + " and " +
                    std::to_string(layer2));
    return;
  }
  auto& matrix = Matrix();
  // The shift is unsigned so that layer 31 can use the top bit. With equal layers the same bit is
  // written twice, with the same result.
  auto set = [&](int row, int column) {
    if (ignore) {
      matrix[row] &= ~(1u << column);
    } else {
      matrix[row] |= 1u << column;
    }
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  // A set bit means the layers collide, so the answer is the bit negated. Layers out of range
  // count as not ignored.
  return (Matrix()[layer1] & (1u << layer2)) == 0;
}

}  // namespace engine
