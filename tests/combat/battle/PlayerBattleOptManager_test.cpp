/*
 * Checks two battle counters, one for changes of cover while hurt and one for weapon switches. The
 * counting methods take no arguments but look at the shared player data, so health, weapon and
 * death are set there first. Init loads the counters and SaveDB writes them, and a save before the
 * load must leave the store as it is.
 */
#include "combat/battle/PlayerBattleOptManager.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/StoreFixture.h"
#include "core/TablesFixture.h"

namespace {

class PlayerBattleOptManagerTest : public ::testing::Test {
 protected:
  void Hurt(int hp, int full = 100) {
    player.curHp = hp;
    player.DefaultHp = full;
  }

  StoreFixture prefs;
  TablesFixture tables;
  PlayerBattleOptManager& opts = PlayerBattleOptManager::Instance();
  PlayerData& player = PlayerManager::Instance().playerData;
};

TEST_F(PlayerBattleOptManagerTest, CoverChangesCountFromSeventyPercentHurtAndStopAtEleven) {
  struct Case {
    int before, hp;
    int after;
  };
  // Both edges are covered: 70 of 100 health counts and 71 does not, 10 rises to 11 and 11 stays.
  for (Case c : {Case{0, 70, 1}, Case{0, 71, 0}, Case{10, 20, 11}, Case{11, 20, 11}}) {
    opts.totalRunTimes = c.before;
    Hurt(c.hp);
    opts.AddTotalRunTimes();
    EXPECT_EQ(opts.totalRunTimes, c.after) << c.before << " at " << c.hp << " %";
  }
  opts.CleanTotalRunTimes();
  EXPECT_EQ(opts.totalRunTimes, 0);
  // Health is still 20 of 100 from the last case, so only the death can keep the counter at 0.
  player._isDeath = true;  // a dead player changes no cover
  opts.AddTotalRunTimes();
  EXPECT_EQ(opts.totalRunTimes, 0);
}

TEST_F(PlayerBattleOptManagerTest, SwitchesCountUnlessTheSniperRifleIsInHand) {
  for (auto [gunId, shootType] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}) {
    GunConfigStruct gun;
    gun.GunID = gunId;
    gun.ShootType = shootType;
    player.gunConfig[gunId] = gun;
  }
  opts.totalSwitchTimes = 0;
  // Three switches, of which the one to gun 2 with shoot type 2 is left out: 2 remain.
  for (int inHand : {1, 2, 1}) {
    player._curWeaponId = inHand;
    opts.AddTotalSwitchTimes();
  }
  EXPECT_EQ(opts.totalSwitchTimes, 2);
}

TEST_F(PlayerBattleOptManagerTest, CountersRoundTripAndAreNotWrittenBeforeTheyLoad) {
  prefs.store().SetInt("battleTotalRunTimes", 4);
  prefs.store().SetString("battleTotalSwitchTimes", "lots");
  opts.totalRunTimes = 0;
  // The counter in memory is 0 here; if it were written, the stored 4 would be lost.
  opts.SaveDB();
  EXPECT_EQ(prefs.store().GetInt("battleTotalRunTimes", -1), 4);
  opts.Init();
  EXPECT_EQ(opts.totalRunTimes, 4);
  // Text where a number belongs reads as 0 and leaves a warning with the key's name.
  EXPECT_EQ(opts.totalSwitchTimes, 0);
  EXPECT_TRUE(tables.log.Contains("battleTotalSwitchTimes", engine::LogLevel::Warning));
  opts.totalSwitchTimes = 9;
  opts.SaveDB();
  prefs.Reopen();
  opts.Init();
  EXPECT_EQ(opts.totalSwitchTimes, 9);
}

}  // namespace
