/*
 * Checks the help that weakens or strengthens enemies by the player's streak, and the decision to
 * leave an enemy's next spot without cover. The inputs are the public fields of the LevelManager
 * singleton, which Streaks sets before CareManager is asked; the calls themselves get only a hit
 * rate, or the recent covers and shot gaps. Part of the cover decision is random, so those cases
 * count the answers of many calls instead of checking one.
 */
#include "combat/battle/CareManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/TablesFixture.h"
#include "meta/levels/LevelManager.h"

namespace {

class CareManagerTest : public ::testing::Test {
 protected:
  CareManagerTest() { TablesFixture::MakeLevels(10); }

  // Sets the four level fields together, so nothing from an earlier case remains. The default of 6
  // unlocked levels is also where open spots begin.
  void Streaks(bool newLevel, int wins, int losses, int unlocked = 6) {
    levels.isChallengeNewLv = newLevel;
    levels.winTimes = wins;
    levels.failTimes = losses;
    levels.LV = unlocked;
  }

  TablesFixture tables;
  LevelManager& levels = LevelManager::Instance();
  CareManager& care = CareManager::Instance();
};

TEST_F(CareManagerTest, FactorsFollowTheStreakFromItsThresholdUpToSix) {
  struct Case {
    bool newLevel;
    int wins, losses;
    int mode;
    float fire, hp, hitRate;  // the factors of the mode's side, the hit rate from 0.5
  };
  // The numbers grow by one step per battle, counted as the streak less one and held at 5 steps.
  // Four losses are 3 steps: fire 1 - 3 * 0.03 = 0.91, health 1 - 3 * 0.04 = 0.88, hit rate 0.5 -
  // 3 * 0.03 = 0.41. Six wins and ten wins both give 5 steps, health 1.20.
  const std::vector<Case> cases = {
      {false, 9, 0, 0, 1.0f, 1.0f, 0.5f},  // an older level never gets the assist
      {true, 2, 0, 0, 1.0f, 1.0f, 0.5f},     {true, 3, 0, 1, 1.02f, 1.08f, 0.54f}, {true, 6, 0, 1, 1.05f, 1.20f, 0.60f},
      {true, 10, 0, 1, 1.05f, 1.20f, 0.60f}, {true, 0, 1, 0, 1.0f, 1.0f, 0.5f},    {true, 0, 2, 2, 0.97f, 0.96f, 0.47f},
      {true, 0, 4, 2, 0.91f, 0.88f, 0.41f},  {true, 0, 9, 2, 0.85f, 0.80f, 0.35f},
  };
  for (const Case& c : cases) {
    Streaks(c.newLevel, c.wins, c.losses);
    SCOPED_TRACE(testing::Message() << "new " << c.newLevel << " wins " << c.wins << " losses " << c.losses);
    EXPECT_EQ(care.CareWinOrFail(), c.mode);
    // Mode 0 is checked through the loss functions, which must then answer with neutral factors.
    bool win = c.mode == CareManager::kCareWin;
    EXPECT_FLOAT_EQ(win ? care.CareEnemyFireWin() : care.CareEnemyFireFail(), c.fire);
    EXPECT_FLOAT_EQ(win ? care.CareEnemyHpWin() : care.CareEnemyHpFail(), c.hp);
    EXPECT_FLOAT_EQ(win ? care.CareEnemyHitRateWin(0.5f) : care.CareEnemyHitRateFail(0.5f), c.hitRate);
  }
}

TEST_F(CareManagerTest, WinHitRateStopsAtCertainButTheLossOneHasNoFloor) {
  Streaks(true, 6, 0);
  EXPECT_FLOAT_EQ(care.CareEnemyHitRateWin(0.95f), 1.0f);
  Streaks(true, 0, 6);
  // Six losses take off the full 0.15, so a rate of 0.1 becomes -0.05: whoever uses the result has
  // to expect a negative rate.
  EXPECT_FLOAT_EQ(care.CareEnemyHitRateFail(0.1f), 0.1f - 0.15f);
}

TEST_F(CareManagerTest, OpenSpotFromLevelSixAfterALongGapBetweenShots) {
  const std::vector<BarrierType> covered = {BarrierType::Short};
  Streaks(false, 0, 0, 5);
  EXPECT_EQ(care.CareNewBarrierTypeByOne(covered, {8}, BarrierType::Hight), BarrierType::Hight);
  Streaks(false, 0, 0, 6);
  EXPECT_EQ(care.CareNewBarrierTypeByOne(covered, {8}, BarrierType::Hight), BarrierType::None);
  EXPECT_EQ(care.CareNewBarrierTypeByOne(covered, {8}, BarrierType::None), BarrierType::None);
}

TEST_F(CareManagerTest, UnderTheLossAssistTheCoverKindStaysWhileTheCheckStillAnswers) {
  Streaks(true, 0, 2, 9);
  // The two methods differ here: the first keeps the cover it was given, while the check still
  // says yes for the same gap of 8.
  EXPECT_EQ(care.CareNewBarrierTypeByOne({}, {8}, BarrierType::Short), BarrierType::Short);
  EXPECT_TRUE(care.CheckCareNewBarrierTypeByOne({}, {8}));
}

TEST_F(CareManagerTest, CoverHistoryDecidesWhenTheShotsGiveNoAnswer) {
  using B = BarrierType;
  struct Case {
    std::vector<B> history;
    std::vector<int> gaps;
    int expectedTrue;  // of 200 calls: 0, 200, or about half (-1)
  };
  // The end of the history counts: two covers in a row give a sure yes, a single last cover about
  // half, an open last spot a no. With no history the gap decides: 2 never, 5 about half, 8
  // surely.
  const std::vector<Case> cases = {
      {{}, {}, 0},
      {{}, {2}, 0},
      {{B::None}, {}, 0},
      {{B::Short, B::Hight}, {}, 200},
      {{B::Hight, B::None, B::None}, {1}, 0},
      {{B::Short, B::None}, {}, 0},
      {{B::None, B::Short}, {}, -1},
      {{B::Short}, {}, -1},
      {{}, {5}, -1},
      {{}, {8}, 200},
  };
  for (const Case& c : cases) {
    int yes = 0;
    for (int i = 0; i < 200; ++i) yes += care.CheckCareNewBarrierTypeByOne(c.history, c.gaps) ? 1 : 0;
    if (c.expectedTrue < 0) {
      // Half of 200 is 100 with a standard deviation of about 7, so bounds 40 away practically
      // never fail by chance.
      EXPECT_GT(yes, 60) << c.history.size() << " entries";
      EXPECT_LT(yes, 140) << c.history.size() << " entries";
    } else {
      EXPECT_EQ(yes, c.expectedTrue) << c.history.size() << " entries";
    }
  }
}

}  // namespace
