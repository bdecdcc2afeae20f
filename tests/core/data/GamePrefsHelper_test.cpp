/*
 * Checks that the listed settings start at their defaults, leave the store untouched until
 * written, and come back under their own keys after the store is reopened. One table drives two
 * parameterised tests: a row pairs a key with getter and setter wrappers over a common variant, so
 * settings of different types run through the same code. The remaining tests cover what the table
 * can't express: the stored form of bools and gold, broken text, and the two times that follow the
 * game clock.
 */
#include "core/data/GamePrefsHelper.h"

#include <functional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/app/TimeManager.h"
#include "core/framework/DateTime.h"
#include "support/EngineFixture.h"
#include "tests/core/StoreFixture.h"

namespace {

using Value = std::variant<int, bool, float, double>;

// Value equality compares the held type before the number, so fresh and written must hold the type
// that get returns: Value(0.5f) never equals Value(0.5).
struct KeyCase {
  const char* key;  // as stored
  Value fresh;      // what a fresh install reads
  std::function<Value()> get;
  std::function<void(Value)> set;
  // Were it equal to fresh, the read after reopening could not tell a stored value from the
  // default.
  Value written;  // a value other than the default
};

GamePrefsHelper& H() { return GamePrefsHelper::Instance(); }

// The lambdas look the singleton up when called, so building the table touches no store.
// std::get<int> throws if the row holds another type, so written has to be an int.
#define INT_KEY(key, fresh, Name, written)                                                                      \
  KeyCase {                                                                                                     \
    key, Value(fresh), [] { return Value(H().Get##Name()); }, [](Value v) { H().Set##Name(std::get<int>(v)); }, \
        Value(written)                                                                                          \
  }
// The written value is derived as the opposite of the default: true gives false.
#define BOOL_KEY(key, fresh, Name)                                                                               \
  KeyCase {                                                                                                      \
    key, Value(fresh), [] { return Value(H().Get##Name()); }, [](Value v) { H().Set##Name(std::get<bool>(v)); }, \
        Value(!(fresh))                                                                                          \
  }

// Keys are spelled as stored, which can differ from the accessor's name, as FristLogin does from
// FirstLogin; with a corrected spelling the HasKey check would fail. Weapon settings carry the
// weapon id in the key: id 7 gives weaponLock7 and sniperSensitivity_7. Guidance is written as an
// int but read as a float, so its wrapper casts 3.0f to 3 on the way in.
const KeyCase kKeys[] = {
    KeyCase{"GameGold", Value(100.0), [] { return Value(H().GetGold()); },
            [](Value v) { H().SetGold(std::get<double>(v)); }, Value(1234.75)},
    INT_KEY("GameDiamond", 0, Diamond, 35),
    BOOL_KEY("GameSound", true, Sound),
    BOOL_KEY("GameShake", true, Shake),
    BOOL_KEY("GameMusic", true, Music),
    BOOL_KEY("FristLogin", true, FirstLogin),
    INT_KEY("GameLevelID", 1, LevelID, 12),
    INT_KEY("failedTimes", 0, FailedTimes, 3),
    INT_KEY("winTimes", 0, WinTimes, 4),
    INT_KEY("TotalStorageDiamond", 0, StorageDiamond, 50),
    INT_KEY("StorageVideoCount", 0, StorageVideoCount, 2),
    BOOL_KEY("IsFirstTips", false, IsFirstTips),
    INT_KEY("careFailTimes", 0, FailTimesToCare, 2),
    INT_KEY("careWinTimes", 0, WinTimesToCare, 5),
    INT_KEY("totalAds", 0, TotalAds, 9),
    INT_KEY("totalIntAds", 0, TotalIntAds, 8),
    INT_KEY("AttributeRateTimes", 0, FailedRateTimes, 1),
    INT_KEY("ShowMainWeaponUseTimes", 0, ShowMainWeaponUseTimes, 2),
    INT_KEY("ShowBattleWeaponUseTimes", 0, ShowBattleWeaponUseTimes, 3),
    INT_KEY("totalMainWeaponUseTimes", 0, TotalMainWeaponUseTimes, 4),
    INT_KEY("totalBattleWeaponUseTimes", 0, TotalBattleWeaponUseTimes, 5),
    INT_KEY("CurUseWeaponId", 0, CurUseWeaponId, 1004),
    INT_KEY("UseWeaponIndex", 0, UseWeaponIndex, 2),
    INT_KEY("UAVAdsCountId", 0, UAVAdsCountId, 3),
    KeyCase{"weaponLock7", Value(-1), [] { return Value(H().GetWeaponLock(7)); },
            [](Value v) { H().SetWeaponLock(7, std::get<int>(v)); }, Value(2)},
    KeyCase{"sensitivity", Value(0.5f), [] { return Value(H().GetSensitivity()); },
            [](Value v) { H().SetSensitivity(std::get<float>(v)); }, Value(0.75f)},
    KeyCase{"sniperSensitivity_7", Value(0.5f), [] { return Value(H().GetSniperSensitivity(7)); },
            [](Value v) { H().SetSniperSensitivity(7, std::get<float>(v)); }, Value(0.25f)},
    KeyCase{"Guidance", Value(0.0f), [] { return Value(H().GetGuidance()); },
            [](Value v) { H().SetGuidance(static_cast<int>(std::get<float>(v))); }, Value(3.0f)},
    BOOL_KEY("IsFinishGuidance", false, IsFinishGuidance),
    BOOL_KEY("FirstContinue", false, FirstContinue),
    INT_KEY("SkillIsFree", 1, SkillIsFree, 0),
    BOOL_KEY("IsClaimGun", false, SignInClaimGun),
    BOOL_KEY("IsDiamondReward", false, SignInIsDiamondReward),
    INT_KEY("EnergyAdCount", 0, EnergyCount, 1),
    INT_KEY("Diamond1Count", 0, Diamond1Count, 1),
    INT_KEY("Diamond2Count", 0, Diamond2Count, 2),
    INT_KEY("Diamond3Count", 0, Diamond3Count, 3),
    INT_KEY("NoAdsCount", 0, NoAdsCount, 4),
    INT_KEY("GunAdCount", 0, GunAdCount, 5),
    BOOL_KEY("NoAds", false, NoAds),
    BOOL_KEY("ShopGun", false, ShopGun),
};

class PersistentKey : public ::testing::TestWithParam<KeyCase> {
 protected:
  StoreFixture fixture;
};

TEST_P(PersistentKey, FreshInstallReadsTheDefault) {
  EXPECT_EQ(GetParam().get(), GetParam().fresh);
  // Checked after the read, this also shows that a getter does not write its default into the
  // store.
  EXPECT_FALSE(fixture.store().HasKey(GetParam().key));
}

TEST_P(PersistentKey, WrittenValueComesBackUnderItsKeyAfterReopening) {
  GetParam().set(GetParam().written);
  EXPECT_TRUE(fixture.store().HasKey(GetParam().key));
  fixture.Reopen();
  EXPECT_EQ(GetParam().get(), GetParam().written);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and needs each name
// to be unique, so a key added to the table must meet both rules.
INSTANTIATE_TEST_SUITE_P(Keys, PersistentKey, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.key); });

class GamePrefsHelperTest : public ::testing::Test {
 protected:
  engine::testing::EngineFixture e;
  StoreFixture fixture;
};

TEST_F(GamePrefsHelperTest, BoolKeysHoldOneOrZeroAndAnyOtherNumberReadsFalse) {
  H().SetSound(false);
  H().SetNoAds(true);
  // The fallback of -1 is neither stored form, so an absent key can't pass for false.
  EXPECT_EQ(fixture.store().GetInt("GameSound", -1), 0);
  EXPECT_EQ(fixture.store().GetInt("NoAds", -1), 1);
  fixture.store().SetInt("GameMusic", 2);
  EXPECT_FALSE(H().GetMusic());
}

TEST_F(GamePrefsHelperTest, GoldIsDecimalTextAndBrokenTextReadsTheDefault) {
  H().SetGold(250.5);
  EXPECT_EQ(fixture.store().GetString("GameGold", ""), "250.5");
  fixture.store().SetString("GameGold", "a lot");
  EXPECT_EQ(H().GetGold(), 100);
  EXPECT_TRUE(e.log.Contains("GameGold", engine::LogLevel::Warning));
}

TEST_F(GamePrefsHelperTest, LoginTimeStoresTheGameClock) {
  EXPECT_EQ(H().GetLoginTime(), 0);
  TimeManager::Instance().Sync(1'700'000'000);
  // Two frames of 0.25 s move the synced clock by 0.5 s; the fraction shows that SetLoginTime
  // doesn't round to whole seconds.
  e.Frames(2, 0.25f);
  H().SetLoginTime();
  EXPECT_EQ(fixture.store().GetString("loginTime", ""), "1700000000.5");
  EXPECT_DOUBLE_EQ(H().GetLoginTime(), 1'700'000'000.5);
}

TEST_F(GamePrefsHelperTest, CreateTimeIsTheCurrentLocalTimeEveryReadWhileNothingIsStored) {
  std::string first = H().GetCreateTime();
  // The two calls agree exactly because the clock stands still until e.Frame moves it.
  EXPECT_EQ(first, std::to_string(DateTime::Now().Ticks()));
  e.Frame(0.25f);
  std::string later = H().GetCreateTime();
  EXPECT_NE(later, first);
  EXPECT_EQ(std::stoll(later) - std::stoll(first), 2'500'000);  // 0.25 s in ticks
  // Neither read stored its answer; otherwise later would have repeated first.
  EXPECT_FALSE(fixture.store().HasKey("CreateTime"));
}

}  // namespace
