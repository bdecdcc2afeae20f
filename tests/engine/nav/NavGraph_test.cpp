/*
 * Checks paths over a graph of points joined by links, both straight from FindPath and through
 * agents walking on it. A path leads from the start onto the nearest place of the graph, along the
 * links and off again to the goal. The fixture's graph has one corner, so a route along it differs
 * clearly from a straight line.
 */
#include "engine/nav/NavGraph.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"
#include "tests/engine/physics/ExpectNear.h"

namespace engine {
namespace {

// An L-shaped corridor around a block: (0,0) to (10,0) to (10,10).
class Graphs : public ::testing::Test {
 protected:
  Graphs() {
    graph = GameObject::Create("ways")->AddComponent<NavGraph>();
    graph->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // A flat list of index pairs: 0-1 and 1-2. Points 0 and 2 are not linked, so the way between
    // them goes round the corner.
    graph->links = {0, 1, 1, 2};
  }
  testing::EngineFixture e;
  NavGraph* graph;
};

TEST_F(Graphs, PathsGoOntoTheGraphAlongItAndOff) {
  // The start is nearest to (2,0,0) on the first link and the goal to (10,0,8) on the second; with
  // the corner and the goal itself that makes four points. The start is not part of the path.
  std::vector<Vector3> path = graph->FindPath({2, 0, -1}, {9, 0, 8});
  ASSERT_EQ(path.size(), 4u);
  EXPECT_VEC3_NEAR(path[0], Vector3(2, 0, 0), 1e-5);
  EXPECT_VEC3_NEAR(path[1], Vector3(10, 0, 0), 1e-5);
  EXPECT_VEC3_NEAR(path[2], Vector3(10, 0, 8), 1e-5);
  EXPECT_VEC3_NEAR(path[3], Vector3(9, 0, 8), 1e-5);
}

TEST_F(Graphs, AgentsFollowTheGraphAndArriveExactly) {
  NavMeshAgent* agent = GameObject::Create("walker")->AddComponent<NavMeshAgent>();
  agent->SetDestination({10, 0, 10});
  // 10 along each leg gives 20; the straight line would be about 14.1.
  EXPECT_NEAR(agent->remainingDistance(), 20, 1e-4);
  e.Run(2.5f);
  EXPECT_NEAR(agent->transform()->position().z, 0, 1e-5);  // still on the first leg
  e.Run(10);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->transform()->position(), Vector3(10, 0, 10));
}

TEST_F(Graphs, AnUnreachablePartEndsAtTheNearestReachablePoint) {
  graph->points.push_back({30, 0, 0});
  graph->points.push_back({30, 0, 10});
  // Links the two new points, 3 and 4, to each other alone, so no way leads there from the
  // corridor.
  graph->links.insert(graph->links.end(), {3, 4});
  std::vector<Vector3> path = graph->FindPath({0, 0, 0}, {31, 0, 9});
  ASSERT_FALSE(path.empty());
  // Of the points that can be reached, (10,0,10) is nearest to the goal. The path ends there and
  // takes no step towards the goal itself.
  EXPECT_VEC3_NEAR(path.back(), Vector3(10, 0, 10), 1e-5);
}

TEST_F(Graphs, BadLinksAreReportedAndIgnored) {
  // Read in pairs: 0-1 is good, 1-7 names a point that does not exist, and the last 2 has no
  // partner. Links are counted from 0, so 1-7 is link 1 in the message.
  graph->links = {0, 1, 1, 7, 2};
  graph->SetEnabled(false);
  // Enabling again makes the graph read and check the changed lists.
  graph->SetEnabled(true);
  EXPECT_TRUE(e.log.Contains("link 1 joins points 1 and 7", LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("not whole pairs", LogLevel::Error));
  std::vector<Vector3> path = graph->FindPath({0, 0, 1}, {10, 0, 5});
  EXPECT_VEC3_NEAR(path.back(), Vector3(10, 0, 5), 1e-5);
}

TEST_F(Graphs, WithoutAnEnabledGraphAgentsWalkStraight) {
  graph->SetEnabled(false);
  NavMeshAgent* agent = GameObject::Create("walker")->AddComponent<NavMeshAgent>();
  agent->SetDestination({10, 0, 10});
  // The square root of 10² + 10², with no corner to go round.
  EXPECT_NEAR(agent->remainingDistance(), std::sqrt(200.0f), 1e-4);
}

}  // namespace
}  // namespace engine
