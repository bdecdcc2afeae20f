/*
 * Plays a countdown on an otherwise bare object and records what its listener is told, to fix when
 * reports come and which value they carry.
 */
#include "combat_screens/continue/CountDownComponent.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class CountDownTest : public ::testing::Test {
 protected:
  CountDownTest() {
    countDown->AddListener([this](double left) { reports.push_back(left); });
  }

  // Must stay the first member: members are built in declaration order, and countDown's
  // initialiser already needs the engine.
  engine::testing::EngineFixture e;
  CountDownComponent* countDown = engine::GameObject::Create("CountDown")->AddComponent<CountDownComponent>();
  std::vector<double> reports;
};

TEST_F(CountDownTest, TicksOnceASecondAndKeepsAccumulatingBelowZeroUntilStopped) {
  e.Frame();  // Start
  countDown->Play(3);
  e.Run(4.5f);
  EXPECT_EQ(reports, (std::vector<double>{2, 1, 0, -1}));
  countDown->Stop();
  e.Run(2);
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(CountDownTest, ALongFrameGivesOneTickAndDropsTheExcess) {
  e.Frame();
  countDown->Play(8);
  e.Frame(2.5f);
  EXPECT_EQ(reports, std::vector<double>{7});
  // The 2.5 s frame ticked once and lost its other 1.5 s; had they been kept, this frame would
  // have reported 6.
  e.Frame(0.6f);
  EXPECT_EQ(reports, std::vector<double>{7});
}

TEST_F(CountDownTest, ScaledTimeStandsStillAtTimeScaleZeroUnlessTheCountDownUsesRealTime) {
  e.Frame();
  countDown->Play(2);
  engine::Time::timeScale = 0;
  e.Run(1.5f);
  EXPECT_TRUE(reports.empty());
  countDown->isScale = false;
  e.Run(1.1f);
  EXPECT_EQ(reports, std::vector<double>{1});
  // timeScale is static and would otherwise carry over into later tests.
  engine::Time::timeScale = 1;
}

TEST_F(CountDownTest, ContinuousModeReportsEveryFrameAndPausesBelowZero) {
  countDown->isDuration = false;
  e.Frame();
  countDown->Play(0.04);
  // Frames of about 1/60 s leave roughly 0.023, 0.007 and -0.01, so the third report is the first
  // below zero.
  e.Frames(3);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_LT(reports.back(), 0);
  EXPECT_TRUE(countDown->isPause);
  e.Frames(3);
  EXPECT_EQ(reports.size(), 3u);
}

}  // namespace
