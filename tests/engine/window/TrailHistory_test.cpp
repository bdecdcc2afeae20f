/*
 * Records one trail's positions at times the test chooses and checks which points are kept, so no
 * window or real clock is involved.
 */
#include "engine/window/TrailHistory.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class TrailHistoryTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine fixture is there when the object is
  // created.
  TrailHistoryTest() {
    GameObject* go = GameObject::Create("Bullet");
    trail = go->AddComponent<TrailRenderer>();
    trail->time = 1;
    drawn = {trail};
  }
  void MoveTo(float x, float now) {
    trail->transform()->SetPosition({x, 0, 0});
    history.Record(drawn, now);
  }
  // Find gives null for a trail without a history, which counts as no points.
  std::size_t Count() const {
    const auto* points = history.Find(*trail);
    return points ? points->size() : 0;
  }

  testing::EngineFixture fixture;
  TrailRenderer* trail;
  std::vector<Renderer*> drawn;
  TrailHistory history;
};

TEST_F(TrailHistoryTest, KeepsAPointPerMoveOldestFirstAndForgetsEachAfterTheTrailsTime) {
  MoveTo(0, 0);
  MoveTo(0, 0.1f);  // standing still lays nothing
  MoveTo(1, 0.5f);
  MoveTo(2, 0.9f);
  ASSERT_EQ(Count(), 3u);
  EXPECT_EQ(history.Find(*trail)->front().position.x, 0);
  // With a trail time of 1, the point laid at 0 is now 1.2 old and gone, leaving those of 0.5 and
  // 0.9. At 1.6 the one of 0.5 goes too.
  MoveTo(2, 1.2f);
  EXPECT_EQ(Count(), 2u);
  trail->emitting = false;
  MoveTo(5, 1.6f);
  EXPECT_EQ(Count(), 1u) << "a trail that stopped emitting lays nothing new";
}

TEST_F(TrailHistoryTest, ATrailNotDrawnForAFrameStartsAgainEmpty) {
  MoveTo(0, 0);
  MoveTo(1, 0.1f);
  history.Record({}, 0.2f);  // back in its pool
  EXPECT_EQ(Count(), 0u);
  MoveTo(7, 0.3f);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(history.Find(*trail)->front().position.x, 7);
}

}  // namespace
}  // namespace engine
