/*
 * Checks how an agent walks to its destination: speeding up, braking, turning, stopping and giving
 * up its path. A test sets a destination, which gives a path at once, then runs frames and reads
 * position, velocity and remaining distance. No graph is made here, so paths are straight lines.
 * The speed of 4 and acceleration of 8 set by Agent are what the expected times and distances rest
 * on.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "tests/engine/physics/ExpectNear.h"

namespace engine {
namespace {

class Agents : public ::testing::Test {
 protected:
  NavMeshAgent* Agent(const Vector3& at) {
    GameObject* go = GameObject::Create("walker");
    go->transform()->SetPosition(at);
    NavMeshAgent* agent = go->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    agent->SetAcceleration(8);
    return agent;
  }
  // Frames until the agent has no path, at most `limit` seconds.
  float WalkUntilArrived(NavMeshAgent* agent, float limit = 30) {
    float seconds = 0;
    // The limit ends the loop if the agent never arrives, so the test fails on its checks and does
    // not hang.
    while (agent->hasPath() && seconds < limit) {
      e.Frame();
      seconds += testing::EngineFixture::kFrame;
    }
    return seconds;
  }

  testing::EngineFixture e;
};

TEST_F(Agents, ThePathIsThereAtOnce) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  ASSERT_TRUE(agent->SetDestination({3, 0, 4}));
  EXPECT_TRUE(agent->hasPath());
  // A 3-4-5 triangle.
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 5);
  EXPECT_EQ(agent->destination(), Vector3(3, 0, 4));
}

TEST_F(Agents, ArriveExactlyAndStop) {
  // Starts at height 1 for a destination at height 0, to show that the agent moves in the ground
  // plane.
  NavMeshAgent* agent = Agent({0, 1, 0});
  agent->SetDestination({10, 0, 0});
  const float seconds = WalkUntilArrived(agent);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->remainingDistance(), 0);
  EXPECT_EQ(agent->transform()->position(), Vector3(10, 1, 0));  // its own height kept
  // Speeding up for half a second, braking for half a second, 4 units a second between.
  EXPECT_NEAR(seconds, 0.5f + 10 / 4.0f - 0.5f + 0.5f, 0.1f);
  // More frames after arrival, to show that the agent neither drifts nor sets off again.
  e.Frames(10);
  EXPECT_EQ(agent->transform()->position(), Vector3(10, 1, 0));
}

TEST_F(Agents, SpeedIsCappedAndTheAgentFacesItsMotion) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  // Half a turn at 720 degrees a second takes 0.25 s, so the agent faces its motion long before
  // the check.
  agent->SetAngularSpeed(720);
  // Far enough that after 2 s, about 7 units on, it has not begun to brake.
  agent->SetDestination({0, 0, -100});
  e.Run(2);
  EXPECT_NEAR(agent->velocity().magnitude(), 4, 1e-4);
  EXPECT_VEC3_NEAR(agent->velocity().normalized(), Vector3::back, 1e-5);
  EXPECT_VEC3_NEAR(agent->transform()->forward(), Vector3::back, 1e-3);
}

TEST_F(Agents, StoppingDistanceEndsThePathShort) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetStoppingDistance(1.5f);
  agent->SetDestination({10, 0, 0});
  WalkUntilArrived(agent);
  // 10 less the stopping distance of 1.5.
  EXPECT_VEC3_NEAR(agent->transform()->position(), Vector3(8.5f, 0, 0), 1e-5);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  // Reads 0 although the destination is 1.5 away, because there is no path any more.
  EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST_F(Agents, WithoutAutoBrakingItArrivesAtFullSpeed) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetAutoBraking(false);
  agent->SetDestination({4, 0, 0});
  float fastest = 0;
  while (agent->hasPath()) {
    e.Frame();
    fastest = std::max(fastest, agent->velocity().magnitude());
    // A braking agent would be down to about 1.3 this near the end, the square root of 2 · 8 ·
    // 0.1. hasPath is asked again because the frame just run may have been the one of arrival.
    if (agent->hasPath() && agent->remainingDistance() < 0.1f) {
      EXPECT_NEAR(agent->velocity().magnitude(), 4, 1e-4);
    }
  }
  EXPECT_NEAR(fastest, 4, 1e-4);
  EXPECT_VEC3_NEAR(agent->transform()->position(), Vector3(4, 0, 0), 1e-6);
}

TEST_F(Agents, RetargetingMidwayTurnsTowardTheNewDestination) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetDestination({10, 0, 0});
  e.Run(1);
  const Vector3 midway = agent->transform()->position();
  // One second covers about 3 units: 1 while speeding up, then 2 at full speed.
  ASSERT_GT(midway.x, 1);
  // Same x as the agent, so the new way is at right angles to its present motion and 6 units long.
  agent->SetDestination({midway.x, 0, 6});
  EXPECT_NEAR(agent->remainingDistance(), 6, 1e-4);
  EXPECT_GT(agent->velocity().magnitude(), 1);  // keeps going, no fresh start
  WalkUntilArrived(agent);
  EXPECT_VEC3_NEAR(agent->transform()->position(), Vector3(midway.x, 0, 6), 1e-5);
}

TEST_F(Agents, AStoppedAgentHoldsItsPathUntilResumed) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetDestination({10, 0, 0});
  e.Run(0.5f);
  agent->SetIsStopped(true);
  const Vector3 held = agent->transform()->position();
  e.Run(1);
  EXPECT_EQ(agent->transform()->position(), held);
  // A stop takes effect without braking; the path is kept for later.
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_TRUE(agent->hasPath());
  agent->SetIsStopped(false);
  WalkUntilArrived(agent);
  EXPECT_VEC3_NEAR(agent->transform()->position(), Vector3(10, 0, 0), 1e-5);
}

TEST_F(Agents, PlacedWhileDisabledKeepsThatPlaceWhenEnabled) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetDestination({10, 0, 0});
  e.Run(0.5f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->hasPath());
  // Moved while the agent is off. When enabled again it must start from the transform and not from
  // a position it remembered.
  agent->transform()->SetPosition({-5, 0, 2});
  agent->SetEnabled(true);
  e.Run(0.5f);
  EXPECT_EQ(agent->transform()->position(), Vector3(-5, 0, 2));
  // On an inactive object a destination is refused: the call returns false and logs an error.
  agent->gameObject()->SetActive(false);
  EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  EXPECT_TRUE(e.log.Contains("SetDestination", LogLevel::Error));
}

TEST_F(Agents, WarpMovesAtOnceAndDropsThePath) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetDestination({10, 0, 0});
  e.Run(0.5f);
  EXPECT_TRUE(agent->Warp({0, 0, 20}));
  EXPECT_EQ(agent->transform()->position(), Vector3(0, 0, 20));
  EXPECT_FALSE(agent->hasPath());
  // Any path or speed left over from before the warp would show as movement here.
  e.Run(0.5f);
  EXPECT_EQ(agent->transform()->position(), Vector3(0, 0, 20));
}

TEST_F(Agents, AgentsWaitWhileTimeStands) {
  NavMeshAgent* agent = Agent(Vector3::zero);
  agent->SetDestination({10, 0, 0});
  // The scale is static and not part of the agent, so it is set back to 1 once the frames have
  // run.
  Time::timeScale = 0;
  e.Run(1);
  Time::timeScale = 1;
  EXPECT_EQ(agent->transform()->position(), Vector3::zero);
}

}  // namespace
}  // namespace engine
