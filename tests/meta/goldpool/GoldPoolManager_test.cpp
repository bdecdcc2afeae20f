/*
 * Tests the idle gold pool, which a repeating timer fills by one round at a time. The timer starts
 * once per run, pauses when the pool reaches its last round and resumes when CollectReset empties
 * it. The round count also decides when the claim screen may open and when it pops up by itself.
 * Rounds and gold are stored, and values out of range are pulled back on load.
 */
#include "meta/goldpool/GoldPoolManager.h"

#include "engine/io/KeyValueStore.h"
#include "tests/meta/FeatureFixture.h"

namespace {

// A level worth 1000 gold gives 8.33 gold a second: 50 a round.
constexpr int kRoundGold = 50;

class GoldPool : public FeatureFixture {
 protected:
  // The fresh store reads an empty pool; the pop-up flag is not stored.
  GoldPool() {
    pool.Init();
    pool.isPop = false;
  }
  // The extra 0.1 s carries the run past the last tick, which could otherwise fall just after the
  // final frame.
  void Rounds(int count) { e.Run(count * GoldPoolManager::roundTime + 0.1f); }

  GoldPoolManager& pool = GoldPoolManager::Instance();
};

TEST_F(GoldPool, EachRoundAddsSixSecondsOfIdleGold) {
  auto& probe = Probe({"MAIN_VIEW_ONLINE", "ONLINE_VIEW_REFRASH"});
  pool.StartTimer();
  EXPECT_EQ(probe.Count("MAIN_VIEW_ONLINE"), 1);
  // The default is true, so an event without a body fails here instead of passing as false.
  EXPECT_FALSE(probe.last["MAIN_VIEW_ONLINE"]->Body().AsBool(true));
  Rounds(3);
  EXPECT_EQ(pool.curRound, 3);
  EXPECT_EQ(pool.curGoldPool, 3 * kRoundGold);
  EXPECT_EQ(probe.Count("ONLINE_VIEW_REFRASH"), 3);
  // A second timer would make the next round count twice, giving 5 instead of 4.
  pool.StartTimer();  // once per run
  Rounds(1);
  EXPECT_EQ(pool.curRound, 4);
}

TEST_F(GoldPool, AFullPoolStopsAndTheLastRoundAddsNoGold) {
  auto& probe = Probe({"MAIN_VIEW_ONLINE"});
  // The limit is 80 rounds: round 79 still pays 50, round 80 only fills the pool and pauses the
  // timer.
  pool.curRound = 78;
  pool.StartTimer();
  Rounds(1);
  EXPECT_EQ(pool.curGoldPool, kRoundGold);
  Rounds(1);
  EXPECT_TRUE(pool.IsMaxRound());
  EXPECT_EQ(pool.curGoldPool, kRoundGold);
  EXPECT_TRUE(probe.last["MAIN_VIEW_ONLINE"]->Body().AsBool());
  EXPECT_TRUE(pool.timerRound->isPaused());
  Rounds(5);
  EXPECT_EQ(pool.curGoldPool, kRoundGold);

  pool.CollectReset();
  EXPECT_FALSE(probe.last["MAIN_VIEW_ONLINE"]->Body().AsBool(true));
  // Collecting has to wake the paused timer, or no round would arrive here.
  Rounds(1);
  EXPECT_EQ(pool.curRound, 1);
  EXPECT_EQ(pool.curGoldPool, kRoundGold);
}

TEST_F(GoldPool, APoolFullAtLaunchStartsPaused) {
  pool.curRound = GoldPoolManager::maxRound;
  pool.StartTimer();
  EXPECT_TRUE(pool.timerRound->isPaused());
}

TEST_F(GoldPool, TheClaimScreenAndThePopUpOpenFromTheirShares) {
  struct Case {
    int round;
    // Out of 80 rounds, the claim screen opens from a quarter on, 20 included, while the pop-up
    // needs more than three quarters, so 60 is not enough and 61 is.
    bool showView, popView;
  } cases[] = {{19, false, false}, {20, true, false}, {60, true, false}, {61, true, true}, {80, true, true}};
  for (const Case& c : cases) {
    pool.curRound = c.round;
    pool.SetPop(false);
    EXPECT_EQ(pool.IsShowView(), c.showView) << c.round;
    EXPECT_EQ(pool.IsPopView(), c.popView) << c.round;
  }
  // The pool is still at round 80 from the last case, so only the flag can hold the pop-up back
  // now.
  pool.SetPop(true);
  EXPECT_FALSE(pool.IsPopView());
  pool.CollectReset();
  EXPECT_FALSE(pool.isPop);
}

TEST_F(GoldPool, RoundsAndGoldSurviveARestartAndDamageIsBroughtBack) {
  pool.curRound = 33;
  pool.curGoldPool = 1234;
  pool.SaveDB();
  store.Reopen();
  pool.Init();
  EXPECT_EQ(pool.curRound, 33);
  EXPECT_EQ(pool.curGoldPool, 1234);

  // 95 is above the limit and comes back as 80; the negative gold comes back as 0, each with a
  // warning naming its key.
  engine::KeyValueStore::Default().SetInt("GoldPoolRound", 95);
  engine::KeyValueStore::Default().SetInt("curGoldPool", -7);
  pool.Init();
  EXPECT_EQ(pool.curRound, GoldPoolManager::maxRound);
  EXPECT_EQ(pool.curGoldPool, 0);
  EXPECT_TRUE(Warned("GoldPoolRound"));
  EXPECT_TRUE(Warned("curGoldPool"));
}

// Uses the base fixture because the GoldPool one calls Init in its constructor, and after a load
// SaveDB would write.
TEST_F(FeatureFixture, APoolThatHasNotLoadedKeepsTheStoredPool) {
  engine::KeyValueStore::Default().SetInt("GoldPoolRound", 40);
  GoldPoolManager::Instance().SaveDB();
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt("GoldPoolRound", 0), 40);
}

}  // namespace
