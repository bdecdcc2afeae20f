/*
 * Checks which contact calls the objects of a physics scene receive, in what order and how often.
 * Listener writes down enter and exit calls as text, such as "CollisionEnter ball", and the tests
 * compare whole lists, so a repeated or stray call fails as surely as a missing one. Each test
 * places colliders and bodies, puts a Listener on the objects of interest and runs frames. Some
 * use the onEnter hook to change the scene in the middle of the calls.
 */
#include "engine/physics/ContactTracker.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

// Records every physics call with the other collider's object name.
class Listener : public Behaviour {
 public:
  void OnTriggerEnter(Collider* other) override { Record("TriggerEnter", other); }
  // Counted and not recorded: stays repeat while a contact lasts and would crowd the enters and
  // exits out of the list.
  void OnTriggerStay(Collider* other) override { ++triggerStays; }
  void OnTriggerExit(Collider* other) override { Record("TriggerExit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Record("CollisionEnter", collision.collider());
    // Overwritten by each enter, so it holds the contacts of the latest one.
    firstContacts = collision.contacts();
  }
  void OnCollisionStay(const Collision& collision) override { ++collisionStays; }
  void OnCollisionExit(const Collision& collision) override { Record("CollisionExit", collision.collider()); }

  std::vector<std::string> calls;
  std::vector<ContactPoint> firstContacts;
  int triggerStays = 0, collisionStays = 0;
  // Runs inside the physics call, which lets a test switch off or destroy objects while calls are
  // still being handed out.
  std::function<void(Collider*)> onEnter;

 private:
  void Record(const char* what, Collider* other) {
    // A null collider is recorded as "?".
    calls.push_back(std::string(what) + " " + (other ? other->gameObject()->name() : "?"));
    // Matches both TriggerEnter and CollisionEnter. The call is recorded first, so the name is
    // read before the hook can destroy the other object.
    if (onEnter && std::string(what).ends_with("Enter")) onEnter(other);
  }
};

class Contacts : public testing::PhysicsScene {
 public:
  // Takes a collider or a body alike; the Listener goes on the object that carries it.
  template <class C>
  Listener* Listen(C* component) {
    // The word template is needed because the type of component depends on C; without it the <
    // would be read as less-than.
    return component->gameObject()->template AddComponent<Listener>();
  }
  // A trigger zone and a small ball above it, to fall through it.
  void PlaceZoneAndBall() {
    // The zone is made before the ball and so has the lower instance id, which decides who hears
    // first. ACallThatDeactivatesTheOtherStopsItsCalls relies on this order.
    zone = Box("zone", Vector3::zero, {4, 1, 4});
    zone->SetIsTrigger(true);
    onZone = Listen(zone);
    ball = Ball("ball", {0, 3, 0}, 0.25f);
    onBall = Listen(ball);
  }
  using Calls = std::vector<std::string>;

  BoxCollider* zone = nullptr;
  Listener* onZone = nullptr;
  Rigidbody* ball = nullptr;
  Listener* onBall = nullptr;
};

TEST_F(Contacts, LandingAndLeavingCallOnceOnEachSide) {
  // Centre at -0.5 and height 1 put the top of the ground at y = 0, where the contact point is
  // expected.
  Listener* ground = Listen(Box("ground", {0, -0.5f, 0}, {20, 1, 20}));
  Rigidbody* ball = Ball("ball", {0, 2, 0});
  Listener* onBall = Listen(ball);
  e.Run(2);
  EXPECT_EQ(ground->calls, Calls{"CollisionEnter ball"});
  EXPECT_EQ(onBall->calls, Calls{"CollisionEnter ground"});
  EXPECT_GT(onBall->collisionStays, 10);
  ASSERT_FALSE(onBall->firstContacts.empty());
  // Each side gets the normal pointing towards itself: up for the ball, down for the ground.
  EXPECT_VEC3_NEAR(onBall->firstContacts[0].normal, Vector3::up, 1e-3);
  EXPECT_NEAR(onBall->firstContacts[0].point.y, 0, 0.05f);
  ASSERT_FALSE(ground->firstContacts.empty());
  EXPECT_VEC3_NEAR(ground->firstContacts[0].normal, Vector3::down, 1e-3);

  // Thrown upwards, the ball is still in the air after half a second, so there is an exit and no
  // second landing.
  ball->SetVelocity({0, 10, 0});
  e.Run(0.5f);
  EXPECT_EQ(ground->calls, (Calls{"CollisionEnter ball", "CollisionExit ball"}));
  EXPECT_EQ(onBall->calls, (Calls{"CollisionEnter ground", "CollisionExit ground"}));
}

TEST_F(Contacts, ABodyPassingThroughATriggerEntersAndExitsOnce) {
  PlaceZoneAndBall();
  e.Run(1.5f);
  EXPECT_LT(ball->transform()->position().y, -2);  // a trigger does not stop it
  EXPECT_EQ(onZone->calls, (Calls{"TriggerEnter ball", "TriggerExit ball"}));
  EXPECT_EQ(onBall->calls, (Calls{"TriggerEnter zone", "TriggerExit zone"}));
  EXPECT_GT(onZone->triggerStays, 0);
}

TEST_F(Contacts, ABodysObjectHearsOfItsChildColliders) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* root = GameObject::Create("root");
  root->transform()->SetPosition({0, 2, 0});
  // The body sits on the root and the collider on its child. Both objects are told of the contact,
  // each of them once.
  root->AddComponent<Rigidbody>();
  Listener* onRoot = root->AddComponent<Listener>();
  auto* part = GameObject::Create("part", root->transform())->AddComponent<SphereCollider>();
  Listener* onPart = Listen(part);
  e.Run(2);
  EXPECT_EQ(onRoot->calls, Calls{"CollisionEnter ground"});
  EXPECT_EQ(onPart->calls, Calls{"CollisionEnter ground"});
}

TEST_F(Contacts, KinematicBodiesPassStaticCollidersAndOnlyTriggersReport) {
  Listener* wall = Listen(Box("wall", Vector3::zero, {1, 4, 4}));
  BoxCollider* zone = Box("zone", {0, 0, 10}, {1, 4, 4});
  zone->SetIsTrigger(true);
  Listener* onZone = Listen(zone);
  Rigidbody* mover = Ball("mover", {-3, 0, 0});
  mover->SetIsKinematic(true);
  Listener* onMover = Listen(mover);
  // 60 moves of 0.1 take the mover from x = -3 to 3, right through the wall, which spans -0.5 to
  // 0.5.
  for (int i = 0; i < 60; ++i) {
    mover->MovePosition(mover->transform()->position() + Vector3(0.1f, 0, 0));
    e.Frame(0.02f);
  }
  EXPECT_TRUE(wall->calls.empty());
  // Back to the start, but on the line of the zone at z = 10. The same 6 units now lead into the
  // trigger and out again.
  mover->transform()->SetPosition({-3, 0, 10});
  for (int i = 0; i < 60; ++i) {
    mover->MovePosition(mover->transform()->position() + Vector3(0.1f, 0, 0));
    e.Frame(0.02f);
  }
  EXPECT_EQ(onZone->calls, (Calls{"TriggerEnter mover", "TriggerExit mover"}));
  EXPECT_EQ(onMover->calls, (Calls{"TriggerEnter zone", "TriggerExit zone"}));
}

TEST_F(Contacts, AKinematicTriggerMovedByItsTransformMeetsStaticColliders) {
  Listener* onTarget = Listen(Box("target", {0, 0, 5}, {2, 2, 2}));
  SphereCollider* missile = Sphere("missile", Vector3::zero, 0.3f);
  missile->SetIsTrigger(true);
  missile->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Listener* onMissile = Listen(missile);
  // Stops at the first call, so the missile's place afterwards shows where the contact was
  // noticed.
  for (int i = 0; i < 60 && onMissile->calls.empty(); ++i) {
    missile->transform()->Translate({0, 0, 0.1f});  // a tween moves it
    e.Frame();
  }
  EXPECT_EQ(onMissile->calls, Calls{"TriggerEnter target"});
  EXPECT_EQ(onTarget->calls, Calls{"TriggerEnter missile"});
  // The target's near side is at z = 4 and the radius is 0.3, so they touch at 3.7. The tolerance
  // leaves room for the steps of 0.1.
  EXPECT_NEAR(missile->transform()->position().z, 3.7f, 0.25f);
}

TEST_F(Contacts, StaticCollidersMeetNothingWithoutABody) {
  BoxCollider* zone = Box("zone", Vector3::zero, {2, 2, 2});
  zone->SetIsTrigger(true);
  Listener* onZone = Listen(zone);
  // Lies in the same place as the zone, so the two overlap from the start; with no Rigidbody on
  // either, neither is told.
  Listener* onBlock = Listen(Box("block", Vector3::zero));
  e.Run(0.5f);
  EXPECT_TRUE(onZone->calls.empty());
  EXPECT_TRUE(onBlock->calls.empty());
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOther) {
  Physics::IgnoreLayerCollision(8, 9);
  Listener* ground = Listen(Box("ground", {0, -0.5f, 0}, {20, 1, 20}, 8));
  Rigidbody* ball = Ball("ball", {0, 2, 0});
  ball->gameObject()->SetLayer(9);
  e.Run(1.5f);
  EXPECT_LT(ball->transform()->position().y, -1);
  EXPECT_TRUE(ground->calls.empty());
  // The setting is static and would stay for later tests, so it is undone here. Asking with the
  // layers swapped shows that their order does not matter.
  Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
}

TEST_F(Contacts, ACallThatDeactivatesTheOtherStopsItsCalls) {
  PlaceZoneAndBall();
  // The zone hears first (the lower instance id); it switches the ball off.
  onZone->onEnter = [](Collider* other) { other->gameObject()->SetActive(false); };
  e.Run(1.5f);
  // The zone hears the entry but no exit, although the ball vanished from inside it.
  EXPECT_EQ(onZone->calls, Calls{"TriggerEnter ball"});
  // The same contact would have been reported to the ball next; being inactive by then, it gets no
  // call.
  EXPECT_TRUE(onBall->calls.empty());
  ball->gameObject()->SetActive(true);  // back, still inside: a new entry
  e.Run(0.1f);
  EXPECT_EQ(onZone->calls, (Calls{"TriggerEnter ball", "TriggerEnter ball"}));
}

TEST_F(Contacts, ACallThatDestroysTheOtherIsSafe) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* first = Ball("first", {0, 1, 0});
  Listener* onFirst = Listen(first);
  Listener* onSecond = Listen(Ball("second", {3, 1, 0}));  // lands in the same step
  // Destroys the ground while the second ball's contact with it is still to be reported.
  onFirst->onEnter = [](Collider* other) { Object::Destroy(other->gameObject()); };
  e.Run(1);
  EXPECT_EQ(GameObject::Find("ground"), nullptr);
  EXPECT_EQ(onFirst->calls, Calls{"CollisionEnter ground"});
  // The second ball is still told, by name, of the ground it landed on in that step.
  EXPECT_EQ(onSecond->calls, Calls{"CollisionEnter ground"});
  EXPECT_LT(first->transform()->position().y, -0.5f);  // the ground has gone from under it
}

TEST_F(Contacts, DisabledBehavioursHearNothing) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Listener* onBall = Listen(Ball("ball", {0, 1, 0}));
  // Only the behaviour is switched off; the ball itself still falls and lands.
  onBall->SetEnabled(false);
  e.Run(1);
  EXPECT_TRUE(onBall->calls.empty());
}

}  // namespace
}  // namespace engine
