/*
 * Checks how rigid bodies move: gravity, forces, drag, contacts, kinematic control and
 * constraints. Tests queue a force or change a setting, advance time with Frame or Run, and
 * compare the transform and velocity with values worked out per fixed step. A single 0.02 s frame
 * stands for one step, while longer runs are used for falling and settling. The other tests write
 * to the transform or switch the body off or to kinematic, to show which side then decides the
 * pose.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Bodies = testing::PhysicsScene;

// Rounds because the float quotient can land just under a whole number, and a plain cast would
// then lose a step.
int FixedStepsSoFar() { return static_cast<int>(std::lround(Time::fixedTime / Time::fixedDeltaTime)); }

TEST_F(Bodies, FallsForASecondWhereTheStepsPutIt) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  e.Run(1.0f);
  const int n = FixedStepsSoFar();
  ASSERT_GE(n, 49);
  // Each step: v += g dt, then y += v dt.
  const float dt = Time::fixedDeltaTime, g = Physics::gravity.y;
  // After k steps the speed is g dt k, so the drop sums 1 to n. For n = 50 and dt = 0.02 that is
  // 0.51 g, not the 0.5 g of the smooth formula, which would miss the tolerance. The step count is
  // read from the clock, as a one-second run may make 49 steps.
  EXPECT_NEAR(ball->transform()->position().y, 10 + g * dt * dt * n * (n + 1) / 2, 1e-3);
  EXPECT_NEAR(ball->velocity().y, g * dt * n, 1e-4);
  EXPECT_NEAR(ball->transform()->position().x, 0, 1e-6);
}

struct ModeCase {
  ForceMode mode;
  float expectedChange;  // of velocity, for 4 units on a body of mass 2 over one 0.02 s step
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirAmount) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  body->SetMass(2);
  body->SetUseGravity(false);
  body->AddForce({4, 0, 0}, GetParam().mode);
  e.Frame(0.02f);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedChange, 1e-5);
  EXPECT_NEAR(body->velocity().y, 0, 1e-6);
  e.Frame(0.02f);  // applied once
  EXPECT_NEAR(body->velocity().x, GetParam().expectedChange, 1e-5);
}

// Force gives 4 / 2 * 0.02 = 0.04 and Acceleration 4 * 0.02 = 0.08, leaving out mass. Impulse
// gives 4 / 2 = 2, and VelocityChange is the 4 itself.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 0.04f}, ModeCase{ForceMode::Acceleration, 0.08f},
                                           ModeCase{ForceMode::Impulse, 2}, ModeCase{ForceMode::VelocityChange, 4}));

TEST_F(Bodies, TorqueTurnsTheBody) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  body->SetUseGravity(false);
  body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  body->AddTorque({0, 50, 0}, ForceMode::Acceleration);
  e.Frame(0.02f);
  // Torques of different modes add up within the step: 3 at once plus 50 * 0.02 = 1 makes 4.
  EXPECT_NEAR(body->angularVelocity().y, 4, 1e-4);
  // Turned by 4 rad/s for one step about y.
  EXPECT_NEAR(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity), 0.08f * Mathf::Rad2Deg, 1e-2);
}

TEST_F(Bodies, DragDividesVelocityEachStep) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  body->SetUseGravity(false);
  body->SetDrag(5);
  body->SetVelocity({10, 0, 0});
  e.Frame(0.02f);
  e.Frame(0.02f);
  // Each step divides by 1 + 5 * 0.02 = 1.1, leaving about 8.26 after two. Multiplying by 1 - 0.1
  // would give 8.1 and fail.
  EXPECT_NEAR(body->velocity().x, 10 / (1.1f * 1.1f), 1e-3);
}

TEST_F(Bodies, KinematicBodiesIgnoreGravityAndForcesAndFollowTheirTransform) {
  Rigidbody* body = Ball("ball", {0, 5, 0});
  body->SetIsKinematic(true);
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  e.Run(0.5f);
  EXPECT_VEC3_NEAR(body->transform()->position(), Vector3(0, 5, 0), 1e-6);
  body->transform()->SetPosition({1, 2, 3});
  e.Run(0.1f);
  EXPECT_VEC3_NEAR(body->transform()->position(), Vector3(1, 2, 3), 1e-6);
}

TEST_F(Bodies, MovePositionTakesEffectAtTheNextStep) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  body->SetIsKinematic(true);
  body->MovePosition({0, 0, 2});
  body->MoveRotation(Quaternion::Euler(0, 90, 0));
  // The moves are only stored until a step runs, so the transform still reads the old pose here.
  EXPECT_VEC3_NEAR(body->transform()->position(), Vector3::zero, 1e-6);
  e.Frame(0.02f);
  EXPECT_VEC3_NEAR(body->transform()->position(), Vector3(0, 0, 2), 1e-5);
  EXPECT_NEAR(Quaternion::Angle(body->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.05f);
}

TEST_F(Bodies, SwitchingToDynamicStartsAtRestAndTakesForces) {
  Rigidbody* coin = Ball("coin", Vector3::zero, 0.1f);
  coin->SetIsKinematic(true);
  e.Run(0.2f);
  coin->SetIsKinematic(false);
  coin->SetUseGravity(false);
  coin->AddForce({0, 50, 0});
  e.Frame(0.02f);
  // 50 * 0.02 on a mass of 1 gives exactly 1, so any speed kept from the kinematic time would
  // show.
  EXPECT_NEAR(coin->velocity().y, 1, 1e-5);
  coin->SetIsKinematic(true);
  const Vector3 held = coin->transform()->position();
  e.Run(0.2f);
  EXPECT_VEC3_NEAR(coin->transform()->position(), held, 1e-6);
}

TEST_F(Bodies, RestsOnTheGround) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* ball = Ball("ball", {0, 3, 0});
  e.Run(3);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->velocity().magnitude(), 0, 0.05f);
}

TEST_F(Bodies, FastBodiesDoNotPassThinColliders) {
  Box("floor", Vector3::zero, {20, 0.1f, 20});
  Rigidbody* ball = Ball("ball", {0, 2, 0}, 0.2f);
  // At 80 units a second a step covers 1.6: from y = 2 to 0.4, then to -1.2. The ball overlaps the
  // 0.1 thick floor at neither end, so checking only step positions would let it through.
  ball->SetVelocity({0, -80, 0});
  e.Run(0.5f);
  EXPECT_GT(ball->transform()->position().y, 0);
}

TEST_F(Bodies, ChildCollidersAreTheBodysShape) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* root = GameObject::Create("root");
  root->transform()->SetPosition({0, 3, 0});
  Rigidbody* body = root->AddComponent<Rigidbody>();
  // Keeps the body from tipping over on its foot, which would spoil the height expected below.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* foot = GameObject::Create("foot", root->transform())->AddComponent<BoxCollider>();
  foot->transform()->SetLocalPosition({0, -1, 0});
  e.Run(3);
  // The foot, one below the root, stands on the ground.
  EXPECT_NEAR(root->transform()->position().y, 1.5f, 0.02f);
  EXPECT_EQ(foot->attachedRigidbody(), body);
}

TEST_F(Bodies, FrozenAxesDoNotMove) {
  Rigidbody* body = Ball("ball", {0, 5, 0});
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  e.Run(0.5f);
  EXPECT_NEAR(body->transform()->position().y, 5, 1e-6);
  // One unit a second for half a second gives about 0.5; the lower bound leaves room for a step
  // that has not run yet.
  EXPECT_GT(body->transform()->position().x, 0.4f);
}

TEST_F(Bodies, MovingTheTransformMovesTheBody) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  e.Frame(0.02f);
  // The write must move the body without clearing its velocity: the next step adds 1 * 0.02 to the
  // new x. If the body wrote its own pose back instead, y would return to 0.
  body->transform()->SetPosition({0, 10, 0});
  e.Frame(0.02f);
  EXPECT_VEC3_NEAR(body->transform()->position(), Vector3(0.02f, 10, 0), 1e-5);
}

TEST_F(Bodies, ABodyBackInTheWorldStartsAtRest) {
  Rigidbody* body = Ball("ball", {0, 5, 0});
  e.Run(0.5f);
  ASSERT_LT(body->velocity().y, -1);
  body->gameObject()->SetActive(false);
  // Switched off and on with no frame between, the body must still leave the world and enter it
  // anew, losing its falling speed.
  body->gameObject()->SetActive(true);
  EXPECT_EQ(body->velocity(), Vector3::zero);
}

TEST_F(Bodies, ABodyWithoutCollidersStillFalls) {
  GameObject* go = GameObject::Create("bare");
  Rigidbody* body = go->AddComponent<Rigidbody>();
  e.Run(0.5f);
  // With no collider to give it a shape, the body must still be stepped and pulled by gravity.
  EXPECT_LT(body->velocity().y, -4);
  EXPECT_LT(go->transform()->position().y, -1);
}

TEST_F(Bodies, RemovingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* body = Ball("ball", Vector3::zero);
  Collider* collider = body->GetComponent<Collider>();
  ASSERT_EQ(collider->attachedRigidbody(), body);
  Object::Destroy(body);
  e.Frame();
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  // Read after the frame, since the ball may have fallen a little before its body went. From here
  // nothing moves the collider, so the positions are compared exactly, and the ray shows it is
  // still in the world.
  const Vector3 at = collider->transform()->position();
  e.Run(0.5f);
  EXPECT_EQ(collider->transform()->position(), at);
  EXPECT_TRUE(Physics::Raycast(at + Vector3(0, 0, -5), Vector3::forward));
}

}  // namespace
}  // namespace engine
