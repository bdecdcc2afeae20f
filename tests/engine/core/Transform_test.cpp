/*
 * Checks rotation math, vector helpers and the Transform hierarchy against poses worked out by
 * hand. The math tests call static functions without an engine, while the hierarchy tests create
 * named objects under an EngineFixture that lives for one test. Expected values assume +Z forward,
 * +Y up and a left-handed turn, and most comparisons allow a small float tolerance.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Checks the axes one by one, so a failure names the component that is off. The tolerance is
// absolute and does not grow with the size of the coordinates.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 forward;  // where +Z ends up
    Vector3 up;       // where +Y ends up
  };
  // The rows with two angles fix the order. For {0, 90, 90} the roll takes +Y to -X and the yaw
  // then takes -X to +Z, giving up = {0, 0, 1}. With the yaw first, up would end at -X.
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right: left-handed, +Z turns to +X
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll left
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch first, then yaw: forward stays down
      {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},   // roll first, then yaw
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::Euler(c.euler);
    ExpectNear(q * Vector3::forward, c.forward);
    ExpectNear(q * Vector3::up, c.up);
    // The round trip compares rotations, not angle triples, because at a pitch of 90 degrees
    // several triples describe the same rotation.
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 1e-2f);
  }
  // Away from that pitch the angles themselves must come back, with the yaw as 200 and not as the
  // equivalent -160.
  ExpectNear(Quaternion::Euler(30, 200, 10).eulerAngles(), {30, 200, 10}, 1e-3f);
}

TEST(Math, VectorAndAngleHelpers) {
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90, 1e-4);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90, 1e-4);
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  // The step of 3 is longer than the distance of 1, so the result stops at the target instead of
  // passing it.
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
  // Halfway along a 90 degree arc both components are cos 45, about 0.7071. A straight blend would
  // give 0.5 and 0.5.
  ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 1}, 0.5f), {0.70710678f, 0, 0.70710678f});
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward, {1, 0, 0});
  ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up, Vector3::forward);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity,
                                Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30)),
              30, 1e-3);
  // A zero vector has no direction. It must come back as exactly zero, not as the NaN that
  // dividing by its length would give.
  EXPECT_EQ(Vector3::Normalize(Vector3::zero), Vector3::zero);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and
  // 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

class TransformTest : public ::testing::Test {
 protected:
  EngineFixture e;
  Transform* Make(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->transform();
  }
};

TEST_F(TransformTest, WorldAndLocalRoundTrip) {
  Transform* parent = Make("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  Transform* child = Make("child", parent);
  child->SetLocalPosition({0, 0, 1});  // one unit forward of a parent facing +X, scaled by 2
  // Scale turns the local {0, 0, 1} into {0, 0, 2}, the yaw turns that into {2, 0, 0}, and the
  // parent's position adds 10.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  child->SetPosition({10, 5, 0});
  // The world offset {0, 5, 0} lies on the yaw axis, so the rotation leaves it alone and the scale
  // of 2 halves it.
  ExpectNear(child->localPosition(), {0, 2.5f, 0});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  parent->SetPosition({0, 0, 0});  // moving the parent moves the cached child
  ExpectNear(child->position(), {0, 5, 0});
}

TEST_F(TransformTest, ReparentKeepsOrResetsTheWorldPose) {
  Transform* a = Make("a");
  a->SetPosition({5, 0, 0});
  a->SetRotation(Quaternion::Euler(0, 45, 0));
  Transform* kept = Make("kept");
  kept->SetPosition({1, 1, 1});
  // Passing true rewrites the local pose so that the world pose stays. Passing false, as for
  // `local` below, keeps the local numbers and lets the new parent move the object.
  kept->SetParent(a, true);
  ExpectNear(kept->position(), {1, 1, 1});
  Transform* local = Make("local");
  local->SetPosition({1, 1, 1});
  local->SetParent(a, false);
  ExpectNear(local->localPosition(), {1, 1, 1});
  ExpectNear(local->position(), a->TransformPoint({1, 1, 1}));
  kept->SetParent(nullptr, true);
  ExpectNear(kept->position(), {1, 1, 1});
  EXPECT_EQ(a->childCount(), 1);
}

TEST_F(TransformTest, FindSiblingsAndCycles) {
  Transform* root = Make("root");
  Transform* b = Make("b", root);
  Transform* c = Make("c", root);
  Transform* leaf = Make("leaf", b);
  leaf->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("b/leaf"), leaf);  // inactive children are found by path
  EXPECT_EQ(root->Find("c/leaf"), nullptr);
  EXPECT_EQ(GameObject::Find("root/b"), b->gameObject());
  EXPECT_EQ(GameObject::Find("root/b/leaf"), nullptr);  // but not by a global find
  EXPECT_EQ(GameObject::Find("c"), c->gameObject());
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  // Moving c to the front shifts b from index 0 to 1.
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  // leaf sits below b, which sits below root, so this would close a loop. The call must leave root
  // without a parent and log an error.
  root->SetParent(leaf);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_TRUE(e.log.Contains("own descendant", LogLevel::Error));
}

TEST_F(TransformTest, LookAtAndRotate) {
  Transform* t = Make("t");
  t->LookAt(Vector3(0, 0, -5));
  ExpectNear(t->forward(), {0, 0, -1});
  t->SetRotation(Quaternion::identity);
  t->Rotate({0, 90, 0});
  ExpectNear(t->forward(), {1, 0, 0});
  // The offset is taken along the object's own axes: after the yaw of 90 degrees its +Z points to
  // world +X.
  t->Translate({0, 0, 2});
  ExpectNear(t->position(), {2, 0, 0});
}

}  // namespace
}  // namespace engine
