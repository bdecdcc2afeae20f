/*
 * Checks which gun is offered for a trial, how often the offer appears, and which counters survive
 * a save. The fixture installs small gun and trial tables, sets the level and initialises the shop
 * before the trial manager, whose results depend on that state. Until a first trial is recorded,
 * offers follow the favourites list by position; afterwards, owned favourites give way to a random
 * draw. Tests steer the sequence through useWeaponIndex, which moves on as offers are requested.
 */
#include "meta/weaponshop/WeaponUseManager.h"

#include <set>

#include "core/data/GamePrefsHelper.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeBaseData.h"
#include "tests/meta/weaponshop/WeaponShopFixture.h"

namespace {

class WeaponUseManagerTest : public WeaponShopFixture {
 protected:
  // Rifles 14, 9, 20, 21 and snipers 6, 13, 30 in the trial table; guns 14 and 20 owned.
  WeaponUseManager& Start(int level = 5) {
    // The second column is the gun type, 1 for rifles and 2 for snipers. The third is 0 for guns
    // 14 and 20 alone, the two that count as owned. Gun 8 is in this table but not in the trial
    // table, so it can come up as a favourite but not from the draw.
    SetGuns({{6, 2, 1, 1, 0},
             {8, 1, 1, 1, 0},
             {9, 1, 1, 1, 0},
             {13, 2, 1, 1, 0},
             {14, 1, 0, 1, 0},
             {20, 1, 0, 1, 0},
             {21, 1, 1, 1, 0},
             {30, 2, 1, 1, 0}});
    GameJson::GunUseConfigJson = {{1, 14, 1, 10, 0}, {2, 6, 2, 10, 0},  {3, 9, 1, 10, 0}, {4, 13, 2, 10, 0},
                                  {5, 20, 1, 10, 0}, {6, 30, 2, 10, 0}, {7, 21, 1, 10, 0}};
    LevelManager::Instance().InitDB();
    SetLevel(level);
    // The player's level and the selected level are separate values. Both are set here, and a test
    // that moves to another level has to change both.
    LevelManager::Instance().curSelectLv = level;
    WeaponShopManager::Instance().Init();
    WeaponUseManager& use = WeaponUseManager::Instance();
    use.Init();
    return use;
  }
  // The trial table is static, so it is emptied to keep these rows away from later tests.
  ~WeaponUseManagerTest() override { GameJson::GunUseConfigJson.clear(); }
};

TEST_F(WeaponUseManagerTest, TheTableSplitsIntoRiflesAndSnipersInOrder) {
  WeaponUseManager& use = Start();
  EXPECT_EQ(use.SubmachineGunId, (std::vector<int>{14, 9, 20, 21}));
  EXPECT_EQ(use.SniperId, (std::vector<int>{6, 13, 30}));
  EXPECT_EQ(use.Sniper, (std::vector<int>{10, 10, 10}));
}

// Ownership plays no part before the first trial: gun 14 is owned and still offered. The 23 calls
// cover positions 0 to 9 in pairs, eleven more offers of 14 at positions 10 to 20, and two calls
// after the wrap, 10 + 11 + 2.
TEST_F(WeaponUseManagerTest, AFreshPlayerIsOfferedTheFavouritesInTurnOwnedOrNot) {
  WeaponUseManager& use = Start();
  std::vector<int> offered;
  for (int i = 0; i < 23; ++i) offered.push_back(use.GetWeaponUseId());
  std::vector<int> expected{14, 14, 9, 9, 6, 6, 13, 13, 8, 8};
  expected.insert(expected.end(), 11, 14);    // positions 10 to 20
  expected.insert(expected.end(), {14, 14});  // 21 wraps to 0
  EXPECT_EQ(offered, expected);
}

TEST_F(WeaponUseManagerTest, NoOfferBelowLevelThreeOrOnABossLevelWithoutALoss) {
  WeaponUseManager& use = Start(2);
  EXPECT_EQ(use.GetWeaponUseId(), 0);
  SetLevel(10);
  LevelManager::Instance().curSelectLv = 10;  // a boss level
  EXPECT_EQ(use.GetWeaponUseId(), 0);
  // Refused offers must not use up a position, which is why the first favourite, 14, is still the
  // one offered once a loss is recorded.
  EXPECT_EQ(use.useWeaponIndex, 0);
  LevelManager::Instance().failTimes = 1;
  EXPECT_EQ(use.GetWeaponUseId(), 14);
}

TEST_F(WeaponUseManagerTest, AfterATrialOwnedGunsAndTheLastTrialAreNeverDrawn) {
  WeaponUseManager& use = Start();
  use.SetUseWeaponId(9, WeaponUseManager::kOnResult);
  use.useWeaponIndex = 0;  // favourite 14 is owned: skipped for the draw
  std::set<int> drawn;
  // Of the seven trial guns, 14 and 20 are owned and 9 was the last trial, which leaves 21, 6, 13
  // and 30. The index is reset on each pass because the call moves it on, and 200 passes make it
  // very unlikely that one of the four never comes up.
  for (int i = 0; i < 200; ++i) {
    use.useWeaponIndex = 0;
    drawn.insert(use.GetWeaponUseId());
  }
  EXPECT_EQ(drawn, (std::set<int>{21, 6, 13, 30}));
  // Gun 9 is also the last trial, yet it is offered: that exclusion applies to the draw, not to a
  // locked favourite.
  use.useWeaponIndex = 2;  // favourite 9 is still locked: offered before any draw
  EXPECT_EQ(use.GetWeaponUseId(), 9);
}

TEST_F(WeaponUseManagerTest, TheDrawAnswersNoneWhenEveryCandidateIsOwnedOrTheLastTrial) {
  WeaponUseManager& use = Start();
  use.curUseWeaponId = 21;
  EXPECT_EQ(use.GetGunIndex({10, 10, 10}, {14, 20, 21}), -1);
  // The result is a position in the list, not a gun id. With 14 owned and 21 the last trial, only
  // 9 at position 1 remains, so the random draw has a single possible answer.
  EXPECT_EQ(use.GetGunIndex({10, 10, 10}, {14, 9, 21}), 1);
  EXPECT_EQ(use.GetGunIndex({}, {}), -1);
}

TEST_F(WeaponUseManagerTest, TheDefaultPacingOffersTwiceInEveryThreeBattles) {
  WeaponUseManager& use = Start();
  for (int window = 0; window < 20; ++window) {
    int offers = 0;
    for (int battle = 0; battle < 3; ++battle) {
      // Battles are numbered straight through, so window 2 covers battles 6, 7 and 8. An offer is
      // recorded only when one is made, and the check counts two per window without fixing which
      // battles they fall in.
      AnalyzeBaseData::Instance().battleTimes = window * 3 + battle;
      if (use.CheckAndShowUseWeaponUI()) {
        ++offers;
        use.AddRoundShowTimes();
      }
    }
    EXPECT_EQ(offers, 2) << "window " << window;
  }
}

TEST_F(WeaponUseManagerTest, CountersAreStoredAndReadBack) {
  WeaponUseManager& use = Start();
  use.AddShowTimes(WeaponUseManager::kBeforeLevel);
  use.AddShowTimes(7);  // any other path counts as the result screen
  use.SetUseWeaponId(13, WeaponUseManager::kBeforeLevel);
  use.SaveDB();
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  EXPECT_EQ(prefs.GetShowMainWeaponUseTimes(), 1);
  EXPECT_EQ(prefs.GetShowBattleWeaponUseTimes(), 1);
  EXPECT_EQ(prefs.GetTotalMainWeaponUseTimes(), 1);
  EXPECT_EQ(prefs.GetCurUseWeaponId(), 13);
  EXPECT_FALSE(use.IsFreeUse());
}

// Start is deliberately not called, so the manager has loaded nothing. Saving at that point must
// not replace the stored 7 with its initial values.
TEST_F(WeaponUseManagerTest, SaveBeforeTheLoadKeepsWhatIsStored) {
  GamePrefsHelper::Instance().SetUseWeaponIndex(7);
  WeaponUseManager::Instance().SaveDB();
  EXPECT_EQ(GamePrefsHelper::Instance().GetUseWeaponIndex(), 7);
}

}  // namespace

TEST_F(WeaponUseManagerTest, GunsMissingFromTheGunTableAreNeverOffered) {
  WeaponUseManager& use = Start();
  // Type 1 would place gun 99 among the rifles, which is why the whole rifle list is compared
  // after the second Init.
  GameJson::GunUseConfigJson.push_back({8, 99, 1, 1000, 0});   // a trial row of no gun
  use.favoriteWeaponList[2] = use.favoriteWeaponList[3] = 77;  // two favourites of no gun
  use.Init();
  EXPECT_TRUE(tables.log.Contains("GunUseConfig offers gun 99"));
  EXPECT_TRUE(tables.log.Contains("Trial favourite gun 77 is not in GunConfig"));
  EXPECT_EQ(use.SubmachineGunId, (std::vector<int>{14, 9, 20, 21}));

  // A fresh player passes the missing favourites by without an offer.
  std::vector<int> offered;
  // Positions 2 and 3 answer 0 but are still used up, so the fifth call reaches position 4 and gun
  // 6 instead of stalling on the missing favourite.
  for (int i = 0; i < 5; ++i) offered.push_back(use.GetWeaponUseId());
  EXPECT_EQ(offered, (std::vector<int>{14, 14, 0, 0, 6}));

  // After a trial a missing favourite is no locked gun: the draw decides instead.
  use.SetUseWeaponId(6, WeaponUseManager::kOnResult);
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) {
    use.useWeaponIndex = 2;
    drawn.insert(use.GetWeaponUseId());
  }
  EXPECT_FALSE(drawn.contains(77));
  EXPECT_FALSE(drawn.contains(99));
}
