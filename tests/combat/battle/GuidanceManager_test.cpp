/*
 * Checks how the tutorial's step is stored and loaded, when it counts as finished, and which hints
 * it sends to the menu and the battle. The manager is a singleton that reads the unlocked level
 * from LevelManager, so the tests set both before they ask. Loading goes through Init and writing
 * through Save, which leaves the store alone until Init has run. Hints are observed as
 * notifications, counted by a probe that has to be created before the call that sends them.
 */
#include "combat/battle/GuidanceManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_screens/guidance/GuidanceView.h"
#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

// The constructor puts the player on level 1 with no step taken, because from level 3 on the
// tutorial counts as finished whatever the step is.
class GuidanceManagerTest : public ::testing::Test {
 protected:
  GuidanceManagerTest() {
    TablesFixture::MakeLevels(10);
    LevelManager::Instance().LV = 1;
    Reset();
  }
  // The state of a fresh run (every test runs in its own process; some cases start over).
  void Reset() {
    guidance.curGuidance = Guidance::None;
    // Clears only the memory of the manager, not the store, so a following Init shows what was
    // really saved.
    guidance.isFinishGuidance = guidance.isFirstContinue = guidance.isPlayerMoveFinish = guidance.isTips = false;
  }

  StoreFixture prefs;
  TablesFixture tables;
  ScreenFixture s;
  GuidanceManager& guidance = GuidanceManager::Instance();
};

TEST_F(GuidanceManagerTest, StoredStepsLoadAndADamagedOneFallsBackWithAWarningNamingTheKey) {
  struct Case {
    const char* name;
    void (*store)(engine::KeyValueStore&);
    Guidance expected;
    bool warned;
  };
  // A number is accepted only if it is a known step: 9 is one, 7 is not. An absent key is normal
  // and gives no warning, whereas a damaged one must be noticed in the log.
  const std::vector<Case> cases = {
      {"absent", [](engine::KeyValueStore&) {}, Guidance::None, false},
      {"three", [](engine::KeyValueStore& st) { st.SetInt("Guidance", 3); }, Guidance::Three, false},
      {"finish", [](engine::KeyValueStore& st) { st.SetInt("Guidance", 9); }, Guidance::Finish, false},
      {"no step", [](engine::KeyValueStore& st) { st.SetInt("Guidance", 7); }, Guidance::None, true},
      {"text", [](engine::KeyValueStore& st) { st.SetString("Guidance", "two"); }, Guidance::None, true},
  };
  for (const Case& c : cases) {
    // Both are emptied for each case, or the value or warning of the case before would answer for
    // this one.
    prefs.store().DeleteAll();
    tables.log.Clear();
    c.store(prefs.store());
    guidance.Init();
    EXPECT_EQ(guidance.curGuidance, c.expected) << c.name;
    EXPECT_EQ(tables.log.Contains("Guidance", engine::LogLevel::Warning), c.warned) << c.name;
  }
}

TEST_F(GuidanceManagerTest, FlagsRoundTripAndADamagedFlagReadsFalse) {
  prefs.store().SetInt("IsFinishGuidance", 1);
  // A flag is 0 or 1. The 5 is neither, so it reads as false with a warning, while the good flag
  // beside it still loads.
  prefs.store().SetInt("FirstContinue", 5);
  guidance.Init();
  EXPECT_TRUE(guidance.isFinishGuidance);
  EXPECT_FALSE(guidance.isFirstContinue);
  EXPECT_TRUE(tables.log.Contains("FirstContinue", engine::LogLevel::Warning));
  guidance.SetFirstContinue();
  guidance.Save();
  prefs.Reopen();
  // Without this the flags would still be set in memory, and the checks after Init would prove
  // nothing about the store.
  Reset();
  guidance.Init();
  EXPECT_TRUE(guidance.isFirstContinue);
  EXPECT_TRUE(guidance.isFinishGuidance);
}

TEST_F(GuidanceManagerTest, StageTwoIsStoredAsOneWhileTheRunningBattleKeepsItsStep) {
  guidance.Init();
  guidance.SetGuidance(Guidance::Two);
  guidance.Save();
  EXPECT_EQ(guidance.curGuidance, Guidance::Two);
  prefs.Reopen();
  guidance.Init();
  // The manager held Two until this Init, so One can only come from the store: a battle broken off
  // in stage two starts again from stage one.
  EXPECT_EQ(guidance.curGuidance, Guidance::One);
}

TEST_F(GuidanceManagerTest, AManagerThatHasNotLoadedKeepsWhatIsStored) {
  prefs.store().SetInt("Guidance", 4);
  prefs.store().SetInt("FirstContinue", 1);
  // No Init has run, so the manager holds its start values; writing them would replace step 4 and
  // the used continue.
  guidance.Save();
  EXPECT_EQ(prefs.store().GetInt("Guidance", -1), 4);
  EXPECT_EQ(prefs.store().GetInt("FirstContinue", -1), 1);
  // The missing key shows that Save wrote nothing at all, not merely that it repeated the stored
  // values.
  EXPECT_FALSE(prefs.store().HasKey("IsFinishGuidance"));
}

TEST_F(GuidanceManagerTest, TheUnlockedLevelFinishesTheTutorialAndItsFirstStage) {
  struct Case {
    int unlocked;
    Guidance step;
    bool finished, firstStage;
  };
  // Step and level each suffice by themselves. The first stage is over from step Four or level 2,
  // the whole tutorial from Finish or level 3; step Three on level 1 meets neither.
  for (Case c : {Case{1, Guidance::Three, false, false}, Case{1, Guidance::Four, false, true},
                 Case{2, Guidance::None, false, true}, Case{3, Guidance::None, true, true},
                 Case{1, Guidance::Finish, true, true}}) {
    LevelManager::Instance().LV = c.unlocked;
    // The finished flag from one case must not decide the next.
    Reset();
    guidance.SetGuidance(c.step);
    EXPECT_EQ(guidance.GetIsFinishGuidance(), c.finished) << c.unlocked << " " << static_cast<int>(c.step);
    EXPECT_EQ(guidance.isFinishFirstStage(), c.firstStage) << c.unlocked << " " << static_cast<int>(c.step);
  }
  Reset();
  guidance.SetGuidance(Guidance::Four);
  // Step Four ends the first stage only, so the finished flag has to stay down.
  EXPECT_FALSE(guidance.isFinishGuidance);
}

TEST_F(GuidanceManagerTest, TheMenuSpotlightShowsOnlyUpToStepThree) {
  struct Case {
    Guidance step;
    int unlocked;
    int shown;  // -1: no screen
  };
  auto probe = s.Probe({"GUIDANCE_VIEW_INIT"});
  int sent = 0;
  for (Case c : {Case{Guidance::Four, 1, -1}, Case{Guidance::Finish, 1, -1}, Case{Guidance::None, 3, -1},
                 Case{Guidance::Two, 1, 0}, Case{Guidance::Three, 2, 3}}) {
    LevelManager::Instance().LV = c.unlocked;
    guidance.SetGuidance(c.step);
    // Cleared after SetGuidance, so that only the step and the level decide whether the spotlight
    // shows.
    guidance.isFinishGuidance = false;
    guidance.TriggerGuidanceMainUI();
    s.Frames(30);
    if (c.shown >= 0) {
      // The expected total rises only for cases that show a screen; the check after the block then
      // catches a notification sent by the others.
      ASSERT_EQ(probe->Count("GUIDANCE_VIEW_INIT"), ++sent);
      EXPECT_EQ(probe->last["GUIDANCE_VIEW_INIT"]->Body().AsEnum(Guidance::Four), static_cast<Guidance>(c.shown));
      // The view is closed and given time to go, so the next case starts without an open screen.
      UIViewManager::Instance().HideView<GuidanceView>();
      s.Frames(30);
    }
    EXPECT_EQ(probe->Count("GUIDANCE_VIEW_INIT"), sent) << static_cast<int>(c.step);
  }
}

TEST_F(GuidanceManagerTest, TheStageHintShowsOnceUntilReleasedAndNotBeforeTheFirstCover) {
  auto probe = s.Probe({"GUIDANCE_VIEW_STAGE", "GUIDANCE_VIEW_ENEMYDEATH"});
  guidance.SetGuidance(Guidance::One);
  guidance.TriggerGuidanceBattleUI();  // fire pad pressed before the first cover
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_STAGE"), 0);
  // This call and the next one send a single hint between them. It stays locked until CloseTips
  // releases it.
  guidance.PlayerMoveFinish();
  guidance.TriggerGuidanceBattleUI();  // an attack while the hint shows
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_STAGE"), 1);
  guidance.CloseTips();
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_ENEMYDEATH"), 1);
  guidance.TriggerGuidanceBattleUI();
  // Released by CloseTips, the same step may show its hint again, so the count goes from 1 to 2.
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_STAGE"), 2);
  LevelManager::Instance().LV = 3;  // finished: nothing more
  guidance.CloseTips();
  guidance.TriggerGuidanceBattleUI();
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_ENEMYDEATH"), 1);
  EXPECT_EQ(probe->Count("GUIDANCE_VIEW_STAGE"), 2);
}

}  // namespace
