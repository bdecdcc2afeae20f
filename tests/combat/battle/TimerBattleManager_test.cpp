/*
 * Checks the battle's table of named timers: adding, replacing, pausing and cancelling. A name
 * holds at most one timer, and its entry remains after it has fired, so presence in the table and
 * being pending are different things. The engine fixture moves game time frame by frame, and the
 * actions record a word in a shared list, which shows what ran and in which order.
 */
#include "combat/battle/TimerBattleManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/battle/TimerConfig.h"
#include "support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

class TimerBattleManagerTest : public ::testing::Test {
 protected:
  EngineFixture e;
  TimerBattleManager& timers = TimerBattleManager::Instance();
  std::vector<std::string> ran;
  // The word is copied into the action, but the list is reached through this, so the fixture must
  // outlive the timer.
  std::function<void()> Record(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

TEST_F(TimerBattleManagerTest, SameNameReplacesTheTimerThatWasPending) {
  timers.AddTimer(TimerConfig::Battle_rocketShoot_1, 0.25f, Record("first"));
  e.Frame(0.125f);
  // The first timer was due at 0.25 s. The new one counts from 0.125 s and is due at 0.375 s, well
  // within the four frames that follow.
  timers.AddTimer(TimerConfig::Battle_rocketShoot_1, 0.25f, Record("second"));
  e.Frames(4, 0.125f);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  EXPECT_EQ(timers.timerBattleDic().size(), 1u);
}

TEST_F(TimerBattleManagerTest, PausedWithTheBattleAndGoingOnWhenItContinues) {
  timers.AddTimer(TimerConfig::Battle_bossWarning_1, 0.5f, Record("warning"));
  e.Frame(0.125f);
  timers.PauseAllTimer();
  e.Frames(2, 2.5f);  // 5 s of pause
  timers.ResumeAllTimer();
  // Game time is now 0.125 + 0.25 = 0.375 s, still short of 0.5. These steps are exact in binary,
  // so the next 0.125 lands on 0.5 without rounding.
  e.Frame(0.25f);
  EXPECT_TRUE(ran.empty());
  e.Frame(0.125f);  // 0.5 s of game time after the start, not counting the pause
  EXPECT_EQ(ran, (std::vector<std::string>{"warning"}));
}

TEST_F(TimerBattleManagerTest, CancelAllStopsEveryActionAndEmptiesTheTable) {
  for (int i = 0; i < 15; ++i) {
    timers.AddTimer(TimerConfig::Battle_flyBossShoot_2 + std::to_string(i), 0.11f * i, Record("shot"));
  }
  timers.AddTimer("guidanceGetGun", 1.0f, Record("gun"));
  e.Frame(0.125f);
  timers.CancelAllTimer();
  EXPECT_TRUE(timers.timerBattleDic().empty());
  // These 2 s go past the last shot at 14 * 0.11 = 1.54 s and the gun at 1 s, so anything not
  // cancelled would show up.
  e.Frames(4, 0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"shot", "shot"}));  // indexes 0 and 1 had fired before the cancel
}

TEST_F(TimerBattleManagerTest, CancelOneRemovesItsNameAndAnUnknownNameDoesNothing) {
  timers.AddTimer(TimerConfig::Battle_flyBossMissile_1 + "0", 0.25f, Record("left"));
  timers.AddTimer(TimerConfig::Battle_flyBossMissile_2 + "0", 0.25f, Record("right"));
  timers.CancelOneTimer("flyBossMissile_10");
  // The same name put together in another way; its entry is already gone, so this is the call that
  // must do nothing.
  timers.CancelOneTimer("flyBossMissile_1" + std::to_string(0));
  EXPECT_EQ(timers.timerBattleDic().count("flyBossMissile_10"), 0u);
  e.Frames(2, 0.25f);
  EXPECT_EQ(ran, (std::vector<std::string>{"right"}));
}

TEST_F(TimerBattleManagerTest, FiredTimerStaysUntilCancelledAndPausingItDoesNothing) {
  timers.AddTimer(TimerConfig::Battle_bossWarning_2, 0.25f, Record("end"));
  EXPECT_TRUE(timers.IsPending("bossWarning2"));
  EXPECT_FALSE(timers.IsPending("bossWarning1"));
  e.Frame(0.25f);
  ASSERT_EQ(timers.timerBattleDic().count("bossWarning2"), 1u);
  EXPECT_FALSE(timers.IsPending("bossWarning2"));  // fired: in the table, no longer pending
  // A finished timer must not be started again by the resume, or "end" would be recorded twice.
  timers.PauseAllTimer();
  timers.ResumeAllTimer();
  e.Frames(2, 0.25f);
  EXPECT_EQ(ran, (std::vector<std::string>{"end"}));
  EXPECT_TRUE(timers.timerBattleDic().at("bossWarning2")->isCompleted());
}

TEST_F(TimerBattleManagerTest, CallbackStartingItsOwnNameAgainReplacesItsFinishedEntry) {
  int plays = 0;
  // The action captures itself and the counter by reference, so both must stay in scope while
  // frames run. It plays at 0.25, 0.5 and 0.75 s and then stops, because the third call no longer
  // adds a timer.
  std::function<void()> play = [&] {
    if (++plays < 3) timers.AddTimer("battle_win.mp3", 0.25f, play);
  };
  timers.AddTimer("battle_win.mp3", 0.25f, play);
  e.Frames(8, 0.25f);
  EXPECT_EQ(plays, 3);
  // Restarting from inside the callback must leave the new entry in place: were it removed after
  // the call, the chain would still run but the table would end up empty.
  EXPECT_EQ(timers.timerBattleDic().size(), 1u);
}

}  // namespace
