/*
 * Checks the link between components and the physics world: when colliders and bodies enter it,
 * which body owns a collider, and how changed fields reach it. Tests build objects through the
 * scene helpers, then look at the result through raycasts, attachedRigidbody or simulated time.
 * The first test makes its own engine fixtures instead, because it needs to see one engine end
 * before the next begins.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Registry.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using World = testing::PhysicsScene;

TEST(PhysicsWorldLife, EachEngineHasAFreshWorld) {
  {
    testing::EngineFixture first;
    GameObject::Create("box")->AddComponent<BoxCollider>();
    first.Frames(3);
    EXPECT_NE(PhysicsWorld::IfExists(), nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  }
  // The inner scope has ended the first engine, and its world must be gone before another engine
  // starts. The ray below then misses the box that the first engine held.
  EXPECT_EQ(PhysicsWorld::IfExists(), nullptr);
  testing::EngineFixture second;
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward));
  GameObject::Create("ball")->AddComponent<SphereCollider>()->gameObject()->AddComponent<Rigidbody>();
  second.Run(0.5f);
  EXPECT_LT(GameObject::Find("ball")->transform()->position().y, -1);
}

TEST_F(World, AddingABodyTakesInTheCollidersBelowIt) {
  BoxCollider* box = Box("box", Vector3::zero);
  auto* child = GameObject::Create("child", box->transform())->AddComponent<SphereCollider>();
  EXPECT_EQ(child->attachedRigidbody(), nullptr);
  // Both colliders exist before the body does, so adding it must search the object and its
  // children and attach what it finds.
  Rigidbody* body = box->gameObject()->AddComponent<Rigidbody>();
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_EQ(child->attachedRigidbody(), body);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward, hit));
  EXPECT_EQ(hit.rigidbody(), body);
}

TEST_F(World, ANearerBodyOwnsItsColliders) {
  Rigidbody* outer = Ball("outer", Vector3::zero);
  GameObject* inner = GameObject::Create("inner", outer->transform());
  inner->transform()->SetLocalPosition({3, 0, 0});
  auto* innerCollider = inner->AddComponent<BoxCollider>();
  // The inner collider was added below outer, so this body has to take it over from the body
  // further up.
  Rigidbody* innerBody = inner->AddComponent<Rigidbody>();
  EXPECT_EQ(innerCollider->attachedRigidbody(), innerBody);
  EXPECT_EQ(outer->GetComponent<Collider>()->attachedRigidbody(), outer);
}

TEST_F(World, TurningIntoATriggerStopsPushing) {
  BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* ball = Ball("ball", {0, 0.5f, 0});
  e.Run(0.5f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
  // The ground's top is at -0.5 + 0.5 = 0, where the ball of radius 0.5 rests at y = 0.5. The
  // change must also reach a ball that is already lying still.
  ground->SetIsTrigger(true);
  e.Run(0.5f);
  EXPECT_LT(ball->transform()->position().y, -0.2f);
}

TEST_F(World, CopiesOfCollidersJoinTheWorldWithTheirFields) {
  BoxCollider* original = Box("crate", Vector3::zero, {4, 4, 4});
  original->SetIsTrigger(true);
  GameObject* copy = Object::Instantiate(original->gameObject(), Vector3(0, 10, 0), Quaternion::identity);
  auto* box = copy->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), Vector3(4, 4, 4));
  EXPECT_TRUE(box->isTrigger());
  RaycastHit hit;
  // The copy spans y = 8 to 12, so a ray at 11.5 hits it only if the size was copied; a unit box
  // would end at 10.5. The copy is a trigger, so the hit also relies on queries accepting triggers
  // by default.
  ASSERT_TRUE(Physics::Raycast({0, 11.5f, -10}, Vector3::forward, hit));
  EXPECT_EQ(hit.collider(), box);
}

TEST_F(World, BoundsFollowTheTransform) {
  BoxCollider* box = Box("box", {1, 2, 3}, {2, 4, 6});
  box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Bounds bounds = box->bounds();
  EXPECT_VEC3_NEAR(bounds.center, Vector3(1, 2, 3), 1e-5);
  // Half the size is (1, 2, 3), and a quarter turn about y swaps the x and z extents.
  EXPECT_VEC3_NEAR(bounds.extents, Vector3(3, 2, 1), 1e-5);
  auto* capsule = Add<CapsuleCollider>("capsule", Vector3::zero);
  EXPECT_VEC3_NEAR(capsule->bounds().extents, Vector3(0.5f, 1, 0.5f), 1e-5);
}

TEST_F(World, TheComponentsAreRegisteredByName) {
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"}) {
    EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
  }
  GameObject* go = GameObject::Create("by name");
  Component* collider = go->AddComponent("SphereCollider");
  ASSERT_NE(dynamic_cast<SphereCollider*>(collider), nullptr);
  EXPECT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward));
}

TEST_F(World, BadMeshTrianglesAreReportedAndSkipped) {
  auto* mesh = Add<MeshCollider>("broken", Vector3::zero);
  // With three vertices, the first triangle is good, the second names vertex 9, and the last index
  // is left over. One bad triangle must not cost the good one, which the ray at (-0.5, 0.5)
  // crosses.
  mesh->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}, {0, 1, 2, 0, 1, 9, 2});
  EXPECT_TRUE(Physics::Raycast({-0.5f, 0.5f, -10}, Vector3::forward));
  EXPECT_TRUE(e.log.Contains("names a vertex outside", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("not a whole number of triangles", LogLevel::Error));
  // An empty mesh takes the earlier triangles out of queries.
  mesh->SetMesh({}, {});
  EXPECT_FALSE(Physics::Raycast({-0.5f, 0.5f, -10}, Vector3::forward));
}

}  // namespace
}  // namespace engine
