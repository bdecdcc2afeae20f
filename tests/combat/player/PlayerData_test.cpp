/*
 * Checks how player data is loaded from the key-value store, saved back and used for hit points,
 * gun slots and ammunition. A test puts up the store, usually the tables too, and only then loads
 * a PlayerData, because loading reads both. Stored values are checked against their type and the
 * tables, so a test that leaves the tables out gets different results. The battle-side checks work
 * on the loaded object alone, except for unlimited ammunition, which is a flag on the shared
 * SkillManager.
 */
#include "combat/player/PlayerData.h"

#include <gtest/gtest.h>

#include "combat/battle/SkillManager.h"
#include "engine/core/Debug.h"
#include "tests/combat/player/PlayerTables.h"
#include "tests/core/StoreFixture.h"

namespace {

using combat::testing::PlayerTables;
using engine::LogLevel;

PlayerData Loaded() {
  PlayerData data;
  data.InitData();
  return data;
}

TEST(PlayerData, AFreshStoreGivesTheDefaultsAndTheFirstOwnedGunOfEachSlot) {
  StoreFixture store;
  PlayerTables tables;
  PlayerData data = Loaded();
  EXPECT_EQ(data._curPlayerLevelId, 1);
  EXPECT_EQ(data._curPlayerSkinId, 0);
  EXPECT_EQ(data.curHpLv, 1);
  EXPECT_EQ(data.curAttackLv, 1);
  EXPECT_EQ(data._curMainGunId, 3);  // gun 1 is locked
  EXPECT_EQ(data._curWeaponId, 3);
  EXPECT_EQ(data._curSecondGunId, 2);
  EXPECT_EQ(data.MaxLevel, 3);
  EXPECT_EQ(data.DefaultHp, 110);
  EXPECT_FALSE(data.isDeath());
}

TEST(PlayerData, SavedStateComesBackInTheNextRun) {
  StoreFixture store;
  PlayerTables tables;
  PlayerData data = Loaded();
  data.curHpLv = 3;
  data.curAttackLv = 2;
  data._curPlayerLevelId = 5;
  data.SetSelectWeapon(1, 1);
  data.SetSelectWeapon(4, 2);
  data.SaveData();
  // The second load has to find its values in the store, since `next` shares nothing with `data`.
  store.Reopen();

  PlayerData next = Loaded();
  EXPECT_EQ(next.curHpLv, 3);
  EXPECT_EQ(next.curAttackLv, 2);
  EXPECT_EQ(next._curPlayerLevelId, 5);
  EXPECT_EQ(next._curMainGunId, 1);
  EXPECT_EQ(next._curWeaponId, 1);  // a stored main gun is the gun in hand; no default is picked
  EXPECT_EQ(next._curSecondGunId, 4);
  EXPECT_EQ(next.DefaultHp, 130);
}

// A save before InitData writes nothing: the stored 7 is not overwritten by a default and no new
// key appears.
TEST(PlayerData, NothingIsSavedBeforeTheDataHasLoaded) {
  StoreFixture store;
  store.store().SetInt("PlayerHpLv", 7);
  PlayerData data;
  data.SaveData();
  EXPECT_EQ(store.store().GetInt("PlayerHpLv"), 7);
  EXPECT_FALSE(store.store().HasKey("MainGunId"));
}

struct DamagedCase {
  const char* key;
  engine::KeyValue stored;
  // A pointer to member, so one loop can check a different field for each key.
  int PlayerData::*field;
  int expected;
};

TEST(PlayerData, ADamagedStoredValueFallsBackToItsDefaultWithAWarningNamingTheKey) {
  const DamagedCase cases[] = {
      {"PlayerHpLv", std::string("three"), &PlayerData::curHpLv, 1},
      {"PlayerAttackLv", 2.5f, &PlayerData::curAttackLv, 1},
      {"PlayerLevel", std::string(""), &PlayerData::_curPlayerLevelId, 1},
      {"PlayerSkinId", 4, &PlayerData::_curPlayerSkinId, 0},  // past the skin table
      {"MainGunId", 99, &PlayerData::_curMainGunId, 3},       // a gun the table no longer has
      {"SecondGunId", std::string("x"), &PlayerData::_curSecondGunId, 2},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Fresh for each case, so a warning logged for one key cannot satisfy the check of another.
    StoreFixture store;
    PlayerTables tables;
    engine::MemoryLogSink log;
    // Stores the value under the type it holds. 2.5 therefore goes in as a float, and the level
    // falls back to 1 instead of being cut to 2.
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int>) store.store().SetInt(c.key, value);
          if constexpr (std::is_same_v<T, float>) store.store().SetFloat(c.key, value);
          if constexpr (std::is_same_v<T, std::string>) store.store().SetString(c.key, value);
        },
        c.stored);
    PlayerData data = Loaded();
    EXPECT_EQ(data.*c.field, c.expected);
    EXPECT_TRUE(log.Contains(std::string("Stored ") + c.key, LogLevel::Warning));
  }
}

// With no table to check against, id 9 stays; with the tables loaded, the unknown id 99 above
// falls back to 3.
TEST(PlayerData, StoredGunsAreKeptWhenTheGunTableIsMissing) {
  StoreFixture store;
  store.store().SetInt("MainGunId", 9);
  PlayerData data = Loaded();
  EXPECT_EQ(data._curMainGunId, 9);
}

TEST(PlayerData, FullHitPointsAreTruncatedAndALevelPastTheTableReadsTheHighestRow) {
  StoreFixture store;
  PlayerTables tables;
  // The sum is truncated, not its parts: 120.7 + 10.5 = 131.2 gives 131, where 120 + 10 would give
  // 130.
  GameJson::PlayerLevelConfigJson[2].HealthValue = 120.7;
  GameJson::PlayerConfigJson[0].HealthValue = 10.5;
  PlayerData data = Loaded();
  data.curHpLv = 3;
  EXPECT_EQ(data.FullHp(), 131);
  data.curHpLv = 9;
  EXPECT_EQ(data.GetLvData(9).Level, 3);
  EXPECT_EQ(data.FullHp(), 131);
}

TEST(PlayerData, AGunMissingFromTheTableIsLoggedWithItsId) {
  StoreFixture store;
  PlayerTables tables;
  engine::MemoryLogSink log;
  PlayerData data = Loaded();
  EXPECT_EQ(data.GetGunDataById(42), nullptr);
  EXPECT_TRUE(log.Contains("GetGunDataById Error 42", LogLevel::Error));
}

TEST(PlayerData, TrialsReplaceTheirSlotAndEquippingASniperStartsTheNextBattleWithIt) {
  StoreFixture store;
  PlayerTables tables;
  PlayerData data = Loaded();
  data._tempSecondGunId = 4;
  data.isSecondTryUse = true;
  EXPECT_EQ(data.GetSecondId(), 4);
  EXPECT_EQ(data.GetMainId(), 3);
  EXPECT_TRUE(data.GetIsTryUse());
  // The magazine follows the trial gun: 7 for gun 4, against 5 for the owned gun 2.
  EXPECT_EQ(data.GetDefultSecondBullet(), 7);
  data.SetSelectWeapon(4, 2);
  EXPECT_TRUE(data.isChangeGun);
  // The latest call decides the flag, so equipping a main gun clears it again.
  data.SetSelectWeapon(1, 1);
  EXPECT_FALSE(data.isChangeGun);
  EXPECT_TRUE(data.GetIsEquipped(1));
  EXPECT_TRUE(data.GetIsEquipped(4));
  EXPECT_FALSE(data.GetIsEquipped(2));
}

TEST(PlayerData, AmmunitionFillsBothGunsAndSwitchingTwiceRestoresTheCounts) {
  StoreFixture store;
  PlayerTables tables;
  PlayerData data = Loaded();
  data.ResetFullBullect();
  EXPECT_EQ(data.curBullet, 25);
  EXPECT_EQ(data.secondBullet, 5);
  // Takes one round from the gun in hand, 25 to 24; the swaps then carry that count along without
  // refilling it.
  data.RecudeBullet();
  data.ChangeGunBullect();
  EXPECT_EQ(data.curBullet, 5);
  EXPECT_EQ(data.secondBullet, 24);
  data.ChangeGunBullect();
  EXPECT_EQ(data.curBullet, 24);
  EXPECT_EQ(data.secondBullet, 5);
}

TEST(PlayerData, UnlimitedAmmunitionKeepsTheCount) {
  StoreFixture store;
  PlayerTables tables;
  PlayerData data = Loaded();
  data.ResetFullBullect();
  SkillManager::Instance().IsUnlimtBullet = true;
  data.RecudeBullet();
  EXPECT_EQ(data.curBullet, 25);
  // Also keeps the flag from leaking into later tests, as the manager outlives this one; EXPECT
  // lets this line run even after a failed check.
  SkillManager::Instance().IsUnlimtBullet = false;
  data.RecudeBullet();
  EXPECT_EQ(data.curBullet, 24);
}

}  // namespace
