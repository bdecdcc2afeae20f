/*
 * Checks the two timed battle skills, the single free use and the offer at the start of a battle.
 * The skills switch a flag on the SkillManager singleton and report it by notification; SkillNotes
 * writes those reports into the fixture's list, and Bodies picks out one kind. Time passes only
 * through the screen fixture's Run, so the skill's seconds are simulated. The free use goes
 * through Init and SaveDB like other stored progress, and the offer depends on level, streak and
 * trial.
 */
#include "combat/battle/SkillManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/StoreFixture.h"
#include "core/TablesFixture.h"
#include "meta/levels/LevelManager.h"
#include "support/ScreenFixture.h"

namespace {

using screens::testing::ScreenFixture;

class SkillManagerTest : public ::testing::Test {
 protected:
  SkillManagerTest() { TablesFixture::MakeLevels(10); }

  // The bodies of every skill notification so far, in order.
  std::vector<bool> Bodies(const char* name) const {
    std::vector<bool> bodies;
    for (const auto& [what, on] : sent) {
      if (what == name) bodies.push_back(on);
    }
    return bodies;
  }

  StoreFixture prefs;
  TablesFixture tables;
  ScreenFixture s;
  SkillManager& skills = SkillManager::Instance();
  // Name and on/off value of the notifications received, in the order they came, with both skills
  // mixed.
  std::vector<std::pair<std::string, bool>> sent;
};

// Listens to both skills and appends what it hears to a list it doesn't own, so that list must
// live as long as notifications can arrive. It has to be registered before the first skill starts,
// or the opening "on" is missed.
class SkillNotes : public Mvc::Patterns::Mediator {
 public:
  explicit SkillNotes(std::vector<std::pair<std::string, bool>>& sent) : Mediator("SkillNotes"), sent_(sent) {}
  std::vector<std::string> ListNotificationInterests() override {
    std::vector<std::string> names;
    for (const char* name : {"BATTLE_VIEW_UNLIMITEDBULLET", "BATTLE_VIEW_INVICIABLESKILL"}) {
      names.push_back(RegistEvent(name, [this](const Mvc::Interfaces::NotificationPtr& n) {
        // The value is copied out at once, so the list needs no notification kept alive.
        sent_.emplace_back(n->Name(), n->Body().AsBool(false));
      }));
    }
    return names;
  }

 private:
  std::vector<std::pair<std::string, bool>>& sent_;
};

TEST_F(SkillManagerTest, InvincibilityTakenAgainLastsFifteenSecondsFromTheSecondTime) {
  ApplicationFacade::Instance().RegisterMediator(std::make_shared<SkillNotes>(sent));
  skills.Init();
  skills.DoInviable();
  s.Run(10);
  skills.DoInviable();
  // At 24.5 s the first 15 s are long over but the second use, begun at 10 s, lasts until 25 s.
  // The next second passes that end.
  s.Run(14.5f);
  EXPECT_TRUE(skills.IsInviable);
  s.Run(1);
  EXPECT_FALSE(skills.IsInviable);
  // A single "off" shows that the first timer was replaced and did not end the skill at 15 s.
  EXPECT_EQ(Bodies("BATTLE_VIEW_INVICIABLESKILL"), (std::vector<bool>{true, true, false}));
}

TEST_F(SkillManagerTest, LeavingTheBattleSwitchesBothOffAndNoTimerFiresLater) {
  ApplicationFacade::Instance().RegisterMediator(std::make_shared<SkillNotes>(sent));
  skills.Init();
  skills.DoUnlimtBullet();
  skills.DoInviable();
  s.Run(3);
  skills.ResetSkillState();
  // Runs well past the 15 s, so a timer left over from before the reset would add a second "off"
  // to the lists.
  s.Run(20);
  EXPECT_FALSE(skills.IsInviable);
  EXPECT_FALSE(skills.IsUnlimtBullet);
  EXPECT_EQ(Bodies("BATTLE_VIEW_INVICIABLESKILL"), (std::vector<bool>{true, false}));
  EXPECT_EQ(Bodies("BATTLE_VIEW_UNLIMITEDBULLET"), (std::vector<bool>{true, false}));
}

TEST_F(SkillManagerTest, TheFreeUseIsSpentByTheFirstSkillAndSaved) {
  for (bool invincible : {false, true}) {
    // With no stored value the skill is free, which gives both passes the same start.
    prefs.store().DeleteAll();
    skills.Init();
    EXPECT_EQ(skills.IsFree, 1);
    invincible ? skills.DoInviable() : skills.DoUnlimtBullet();
    skills.SaveDB();
    EXPECT_EQ(prefs.store().GetInt("SkillIsFree", -1), 0);
    // Ends the running skill, so the second pass doesn't begin with one active.
    skills.ResetSkillState();
  }
}

TEST_F(SkillManagerTest, StoredFreeUseLoadsAndADamagedOneReadsAsFree) {
  struct Case {
    int stored;
    int expected;
    bool warned;
  };
  // Only 0 and 1 are valid; the 7 falls back to free, in the player's favour, and is logged.
  for (Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{7, 1, true}}) {
    tables.log.Clear();
    prefs.store().SetInt("SkillIsFree", c.stored);
    skills.Init();
    EXPECT_EQ(skills.IsFree, c.expected) << c.stored;
    EXPECT_EQ(tables.log.Contains("SkillIsFree", engine::LogLevel::Warning), c.warned) << c.stored;
  }
}

TEST_F(SkillManagerTest, BeforeItsLoadTheSaveKeepsTheStoredValue) {
  prefs.store().SetInt("SkillIsFree", 0);
  // Init has not run, so the save may not touch the spent free use in the store.
  skills.SaveDB();
  EXPECT_EQ(prefs.store().GetInt("SkillIsFree", -1), 0);
}

TEST_F(SkillManagerTest, TheOfferNeedsTheOpenLevelNoTrialAndLosesSomeBattlesToAWinStreak) {
  LevelManager& levels = LevelManager::Instance();
  struct Case {
    int unlocked, wins;
    bool trial;
    int offers;  // of 1000 calls; -1 for about 70 %
  };
  // Level 5 is enough and 4 is not, a trial rules the offer out, and a streak of 2 wins still gets
  // it every time while 3 wins lose about three in ten.
  for (Case c : {Case{5, 2, false, 1000}, Case{4, 0, false, 0}, Case{6, 0, true, 0}, Case{6, 3, false, -1}}) {
    levels.LV = c.unlocked;
    levels.winTimes = c.wins;
    PlayerManager::Instance().playerData.isMainTryUse = c.trial;
    int offers = 0;
    for (int i = 0; i < 1000; ++i) offers += skills.IsBattleStartSkillSelect() ? 1 : 0;
    if (c.offers < 0) {
      // Around 700 of 1000 the standard deviation is about 14.5, so a margin of 60 leaves chance
      // little room to fail the test.
      EXPECT_GT(offers, 640);
      EXPECT_LT(offers, 760);
    } else {
      EXPECT_EQ(offers, c.offers) << c.unlocked << " " << c.wins << " " << c.trial;
    }
  }
}

}  // namespace
