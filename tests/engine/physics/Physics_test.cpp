/*
 * Checks the physics queries: raycasts, sphere casts and overlaps, with their filters and the hits
 * they report. The parameterised tests run the same casts against four collider kinds, placed so
 * that one set of expected numbers fits them all. The remaining tests each build a small scene for
 * one rule, such as hit order, triggers or one-sided faces. Many move or resize something and
 * query again with no frame between, so a query has to take in pending changes itself.
 */
#include "engine/physics/Physics.h"

#include <functional>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::PhysicsScene;
using Queries = PhysicsScene;

// Each collider kind, its front face one unit before its centre at the origin.
struct KindCase {
  const char* name;
  // A function rather than a collider, because kKinds is built before any test has an engine; the
  // running test passes itself in as the scene.
  std::function<Collider*(PhysicsScene&)> place;
  // GoogleTest finds this by argument lookup and prints the kind's name when a test fails, instead
  // of the raw bytes of the struct.
  friend void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }
};

// PhysicsScene already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CastsByKind : public PhysicsScene, public ::testing::WithParamInterface<KindCase> {
 public:
  Collider* PlaceTarget() { return GetParam().place(*this); }
};

const KindCase kKinds[] = {
    {"Box",
     [](PhysicsScene& s) {
       return s.Box("target", Vector3::zero, {2, 2, 2});
     }},
    {"Sphere", [](PhysicsScene& s) { return s.Sphere("target", Vector3::zero, 1); }},
    {"Capsule",
     [](PhysicsScene& s) {
       auto* capsule = s.Add<CapsuleCollider>("target", Vector3::zero);
       // Direction 2 lays the capsule along z. Its height of 2 includes the round ends, so the tip
       // is at z = -1, like the other fronts.
       capsule->SetDirection(2);
       capsule->SetRadius(0.5f);
       capsule->SetHeight(2);
       return capsule;
     }},
    {"Mesh",
     [](PhysicsScene& s) {
       // The quad has no depth, so it is itself moved to z = -1 to put its face where the solids
       // have theirs.
       return s.Quad("target", {0, 0, -1}, 4);
     }},
};

TEST_P(CastsByKind, RayHitsTheFrontFace) {
  Collider* target = PlaceTarget();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider(), target);
  EXPECT_EQ(hit.transform(), target->transform());
  EXPECT_EQ(hit.gameObject(), target->gameObject());
  EXPECT_NEAR(hit.distance, 9, 1e-4);
  EXPECT_VEC3_NEAR(hit.point, Vector3(0, 0, -1), 1e-4);
  EXPECT_VEC3_NEAR(hit.normal, Vector3(0, 0, -1), 1e-4);
}

TEST_P(CastsByKind, SphereCastStopsWhereTheSphereTouches) {
  PlaceTarget();
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Ray({0, 0, -10}, Vector3::forward), 0.25f, hit));
  // The distance is what the sphere's centre travels: 9 to the face less the radius 0.25 is 8.75.
  // The hit point is on the target's surface, not at the centre.
  EXPECT_NEAR(hit.distance, 8.75f, 1e-4);
  EXPECT_VEC3_NEAR(hit.point, Vector3(0, 0, -1), 1e-4);
  EXPECT_VEC3_NEAR(hit.normal, Vector3(0, 0, -1), 1e-4);
}

TEST_P(CastsByKind, MaxDistanceAndLayerMaskLimitTheCast) {
  Collider* target = PlaceTarget();
  target->gameObject()->SetLayer(5);
  // The face is 9 away, so 8.99 and 9.01 test the limit from both sides.
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward, 8.99f));
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, 9.01f));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward, 20, ~(1 << 5)));
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, 20, 1 << 5));
}

TEST_P(CastsByKind, CastStartingInsideIgnoresThatCollider) {
  PlaceTarget();
  BoxCollider* behind = Box("behind", {0, 0, 10}, {2, 2, 2});
  // Inside the solids, and behind the one-sided quad.
  const Vector3 origin(0, 0, -0.5f);
  RaycastHit hit;
  // At z = -0.5 the ray starts inside the three solids, whose far sides must not be reported on
  // the way out. It has already passed the quad at z = -1, so in every case the first hit is the
  // box behind.
  ASSERT_TRUE(Physics::Raycast(origin, Vector3::forward, hit));
  EXPECT_EQ(hit.collider(), behind);
  ASSERT_TRUE(Physics::SphereCast(Ray(origin, Vector3::forward), 0.1f, hit));
  EXPECT_EQ(hit.collider(), behind);
}

TEST_P(CastsByKind, InactiveObjectsAndDisabledCollidersAreNotHit) {
  Collider* target = PlaceTarget();
  target->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  target->SetEnabled(true);
  target->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  target->gameObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward));
}

TEST_P(CastsByKind, QueriesSeeTheTransformAsItIsNow) {
  Collider* target = PlaceTarget();
  // The frame lets the world take in the old position, so the queries below fail if they use a
  // stored pose.
  e.Frame();
  target->transform()->SetPosition({0, 5, 0});
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  EXPECT_TRUE(Physics::Raycast({0, 5, -10}, Vector3::forward));
}

// The kind's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CastsByKind, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, CollidersFollowRotationAndScaleOfTheirParents) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* box = GameObject::Create("box", parent->transform())->AddComponent<BoxCollider>();
  box->SetSize({1, 1, 4});    // 2 x 2 x 8 in the world, its long side along world x
  box->SetCenter({0, 0, 1});  // 2 units along world x
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-20, 0, 0}, Vector3::right, hit));
  // The box spans x = -2 to 6. Without the parent's scale on the centre offset, its near face
  // would be at 1 - 4 = -3.
  EXPECT_NEAR(hit.point.x, 2 - 4, 1e-4);
  EXPECT_TRUE(Physics::Raycast({1, 0, -10}, Vector3::forward, hit));
  EXPECT_NEAR(hit.point.z, -1, 1e-4);
  EXPECT_FALSE(Physics::Raycast({0, 1.1f, -10}, Vector3::forward));
}

TEST_F(Queries, SphereCastGrazesABoxEdgeOnlyWithinItsRadius) {
  Box("box", Vector3::zero, {2, 2, 2});
  // The cast runs along z, beside the edge at x = 1, y = 1.
  const float r = 0.5f, clearance = r / std::sqrt(2.0f);
  RaycastHit hit;
  // The centre is equally far from the edge in x and y, so it is r away when both offsets are r /
  // sqrt(2), about 0.354. At 0.01 less the gap is about 0.486 and the sphere touches; at 0.01 more
  // it is about 0.514 and it passes. A box merely widened by r on each axis would count both casts
  // as hits.
  ASSERT_TRUE(Physics::SphereCast(Ray({1 + clearance - 0.01f, 1 + clearance - 0.01f, -10}, Vector3::forward), r, hit));
  EXPECT_NEAR(hit.point.x, 1, 1e-4);
  EXPECT_NEAR(hit.point.y, 1, 1e-4);
  EXPECT_NEAR(hit.point.z, -1 + 0.0f, 0.5f);  // on the edge
  EXPECT_NEAR(hit.normal.x, hit.normal.y, 1e-4);
  EXPECT_FALSE(Physics::SphereCast(Ray({1 + clearance + 0.01f, 1 + clearance + 0.01f, -10}, Vector3::forward), r, hit));
}

TEST_F(Queries, SphereCastAgainstASphereOffTheLine) {
  Sphere("ball", Vector3::zero, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Ray({1.2f, 0, -10}, Vector3::forward), 0.5f, hit));
  // Centres 1.5 apart when they touch: at z = -0.9.
  EXPECT_NEAR(hit.distance, 9.1f, 1e-4);
  // The normal runs from the ball's centre to the cast sphere's: (1.2, 0, -0.9) / 1.5. The ball
  // has radius 1 at the origin, so the hit point has the same numbers.
  EXPECT_VEC3_NEAR(hit.normal, Vector3(0.8f, 0, -0.6f), 1e-4);
  EXPECT_VEC3_NEAR(hit.point, Vector3(0.8f, 0, -0.6f), 1e-4);
  EXPECT_FALSE(Physics::SphereCast(Ray({1.51f, 0, -10}, Vector3::forward), 0.5f, hit));
}

TEST_F(Queries, MeshFacesAreOneSided) {
  Quad("quad", Vector3::zero, 2);
  EXPECT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward));
  // The quad's front faces -z, so a ray coming from the +z side meets its back and goes through.
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, Vector3::back));
}

TEST_F(Queries, NearestHitWinsAndAllHitsComeNearestFirst) {
  // The boxes and the quad are created out of distance order, so a result in creation order would
  // fail the checks below.
  BoxCollider* far = Box("far", {0, 0, 6});
  BoxCollider* near = Box("near", {0, 0, 2});
  MeshCollider* quad = Quad("quad", {0, 0, 4}, 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider(), near);
  std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, -10}, Vector3::forward));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider(), near);
  EXPECT_EQ(all[1].collider(), quad);
  EXPECT_EQ(all[2].collider(), far);
  // With radius 0.2 the hits are at 11.3, 13.8 and 15.3, so a limit of 14 keeps the first two.
  EXPECT_EQ(Physics::SphereCastAll(Ray({0, 0, -10}, Vector3::forward), 0.2f, 14).size(), 2u);
}

TEST_F(Queries, TriggersAreHitAsTheInteractionSays) {
  BoxCollider* trigger = Box("trigger", Vector3::zero);
  trigger->SetIsTrigger(true);
  const Vector3 from(0, 0, -10);
  EXPECT_TRUE(Physics::Raycast(from, Vector3::forward, 20, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_FALSE(Physics::Raycast(from, Vector3::forward, 20, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  // With no interaction given, the query follows queriesHitTriggers, as the change below shows.
  EXPECT_TRUE(Physics::Raycast(from, Vector3::forward, 20));
  Physics::queriesHitTriggers = false;
  EXPECT_FALSE(Physics::Raycast(from, Vector3::forward, 20));
  // The flag is static and outlives this scene, so the test puts it back. The checks above use
  // EXPECT, which carries on after a failure; an ASSERT there could return before this line.
  Physics::queriesHitTriggers = true;
}

TEST_F(Queries, DefaultMaskSkipsTheIgnoreRaycastLayer) {
  Box("skipped", Vector3::zero, Vector3::one, Physics::IgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, 20, Physics::AllLayers));
}

TEST_F(Queries, OverlapSphereFindsWhatItTouches) {
  BoxCollider* box = Box("box", {2, 0, 0}, {2, 2, 2});
  CapsuleCollider* capsule = Add<CapsuleCollider>("capsule", {0, 0, 3});
  Sphere("far", {0, 0, -5}, 1);
  Box("other layer", {-2, 0, 0}, {2, 2, 2}, 7);
  // The box starts at x = 1 and the capsule's side is at 3 - 0.5 = 2.5, so exact contact counts as
  // touching. The far sphere's nearest point is 4 away, and the box on layer 7 is in reach but
  // masked out.
  std::vector<Collider*> found = Physics::OverlapSphere(Vector3::zero, 2.5f, ~(1 << 7));
  EXPECT_EQ(found.size(), 2u);
  EXPECT_NE(std::find(found.begin(), found.end(), box), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), capsule), found.end());
  EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, 0.9f).empty());
}

TEST_F(Queries, HitOnAPartOfABodyNamesThePartAndTheBody) {
  GameObject* root = GameObject::Create("root");
  auto* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  auto* part = GameObject::Create("part", root->transform())->AddComponent<BoxCollider>();
  part->transform()->SetLocalPosition({0, 0, 3});
  part->gameObject()->SetLayer(4);
  RaycastHit hit;
  // The mask is checked against the layer of the part that holds the collider, not that of the
  // body's root. The part's front is at z = 2.5, hence the distance 12.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit, 30, 1 << 4));
  EXPECT_EQ(hit.collider(), part);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_NEAR(hit.distance, 12.5f, 1e-4);
}

TEST_F(Queries, AHitKeptAfterItsColliderIsDestroyedReadsEmpty) {
  BoxCollider* box = Box("box", Vector3::zero);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit));
  Object::Destroy(box->gameObject());
  e.Frame();
  // A hit can outlive what it names, so its accessors must give null here rather than a pointer to
  // a destroyed object.
  EXPECT_EQ(hit.collider(), nullptr);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
}

TEST_F(Queries, BadCastsFindNothing) {
  Box("box", Vector3::zero);
  RaycastHit hit;
  // The box lies in the path, so a valid cast would hit it; a zero direction, a negative distance
  // and a negative radius each give false.
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::zero, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit, -1));
  EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, -10}, Vector3::forward), -1, hit));
}

TEST_F(Queries, ChangedSizesCountAtOnce) {
  BoxCollider* box = Box("box", Vector3::zero);
  EXPECT_FALSE(Physics::Raycast({0, 1.5f, -10}, Vector3::forward));
  // The box's top goes from 0.5 to 2 with the new size, then to 1 when the scale is halved, so the
  // ray at 1.5 misses, hits and misses. No frame runs between the changes.
  box->SetSize({4, 4, 4});
  EXPECT_TRUE(Physics::Raycast({0, 1.5f, -10}, Vector3::forward));
  box->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  EXPECT_FALSE(Physics::Raycast({0, 1.5f, -10}, Vector3::forward));
}

}  // namespace
}  // namespace engine
