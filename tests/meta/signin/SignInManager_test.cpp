/*
 * Exercises the daily sign-in against a test key-value store, a hand-filled reward table and a
 * game clock that the tests set themselves. A test usually writes a past sign-in, lets Init read
 * it and then syncs the clock, which is when the day is judged. Results are read twice, from the
 * manager's getters and from the store, so a change held only in memory is noticed. Diamond
 * payouts are seen through a recording mediator, gun payouts through the weapon shop and the
 * player's equipped slots. The managers, facade and tables are shared by the whole process, so
 * what a test puts there has to be taken out again.
 */
#include "meta/signin/SignInManager.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/StoreFixture.h"
#include "core/app/TimeManager.h"
#include "core/data/GameJson.h"
#include "core/data/PrefsText.h"
#include "core/framework/DateTime.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "support/EngineFixture.h"

namespace {

// Dividing by a double keeps the fraction, and the result is in seconds, the unit that both Sync
// and the stored signinTime are given here.
double UnixSeconds(int year, int month, int day, int hour, int minute) {
  return static_cast<double>(DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds()) /
         1000.0;
}

class SignInManagerTest : public ::testing::Test {
 protected:
  SignInManagerTest() {
    GameJson::SignInConfigJson.clear();
    // Row n pays for the nth day of a cycle, so a player with two days signed is next paid from id
    // 3, which is 10.
    const int counts[] = {5, 6, 10, 12, 14, 16, 20};
    for (int id = 1; id <= 7; ++id) GameJson::SignInConfigJson.push_back({id, 0, counts[id - 1]});
    // The count of this row is a gun id rather than an amount. It has to stay last, because the
    // gun test edits it through back().
    GameJson::SignInConfigJson.push_back({8, 1, 11});
    notes = std::make_shared<Mvc::testing::RecordingMediator>("SignInProbe",
                                                              std::vector<std::string>{"DIAMOND_UPDATE_ANIM"});
    ApplicationFacade::Instance().RegisterMediator(notes);
  }
  ~SignInManagerTest() override {
    // The facade outlives the fixture, so a probe left registered would still be there when the
    // next test registers one under the same name.
    ApplicationFacade::Instance().RemoveMediator(notes->MediatorName());
    GameJson::SignInConfigJson.clear();
  }

  // Stores a past sign-in, loads it and sets the game clock to `now`.
  SignInManager& Load(double signedAt, int days, double now, bool claimedGun = false) {
    // Zero leaves the key unset, which is how a player who has never signed looks to Init.
    if (signedAt != 0) PrefsText::SetDouble("signinTime", signedAt);
    store.store().SetInt("signinDays", days);
    store.store().SetInt("IsClaimGun", claimedGun ? 1 : 0);
    SignInManager& signIn = SignInManager::Instance();
    // The stored values must be written before Init reads them, and the clock is synced last so
    // that the loaded day is judged against `now`.
    signIn.Init();
    TimeManager::Instance().Sync(now);
    return signIn;
  }

  StoreFixture store;
  engine::testing::EngineFixture e;
  std::shared_ptr<Mvc::testing::RecordingMediator> notes;
};

// The fields up to `now` are the input and the rest the expected outcome. The trailing underscore
// in signed_ avoids the C++ keyword.
struct DayCase {
  const char* name;
  double signedAt;
  int days;
  bool claimedGun;
  double now;
  bool signed_;
  int daysAfter;
  bool diamondCycles;
};

class SignInDay : public SignInManagerTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SignInDay, TodayIsSignedOnTheSameUtcDayOrWhenTheClockIsEarlier) {
  const DayCase& c = GetParam();
  SignInManager& signIn = Load(c.signedAt, c.days, c.now, c.claimedGun);
  EXPECT_EQ(signIn.IsSignIn(), c.signed_);
  EXPECT_EQ(signIn.GetSignInDays(), c.daysAfter);
  // No Save is called in this test, so a restart to day 0 must already have been written by the
  // load or the sync.
  EXPECT_EQ(store.store().GetInt("signinDays", -1), c.daysAfter);
  EXPECT_EQ(signIn.IsDiamondType(), c.diamondCycles);
}

// The first two times lie almost 24 hours apart on one UTC date, while the last two are two
// minutes apart across midnight. Together they show that the calendar date decides, not the time
// elapsed.
const double kDay = UnixSeconds(2026, 12, 26, 0, 10);
const double kLate = UnixSeconds(2026, 12, 26, 23, 59);
const double kNextDay = UnixSeconds(2026, 12, 27, 0, 1);

// Seven signed days followed by a new date give 0, and the claimed-gun flag then decides whether
// the new cycle is diamonds only. A stored time later than the clock counts as signed, so setting
// the clock back opens no extra claim.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInDay,
    ::testing::Values(DayCase{"NeverSigned", 0, 0, false, kDay, false, 0, false},
                      DayCase{"SameUtcDay", kDay, 3, false, kLate, true, 3, false},
                      DayCase{"NextUtcDayAMinuteLater", kLate, 3, false, kNextDay, false, 3, false},
                      DayCase{"NextDayAfterSevenDaysRestarts", kLate, 7, false, kNextDay, false, 0, false},
                      DayCase{"RestartAfterTheGunTurnsDiamondOnly", kLate, 7, true, kNextDay, false, 0, true},
                      DayCase{"StoredTimeInTheFuture", kNextDay + 86'400 * 3, 2, false, kDay, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInManagerTest, EveryClockSyncReevaluatesTheDay) {
  SignInManager& signIn = Load(kLate, 7, kLate);
  EXPECT_EQ(signIn.GetSignInDays(), 7);
  // Init is not repeated: crossing midnight while the game runs must be enough to turn the
  // finished week of 7 into 0.
  TimeManager::Instance().Sync(kNextDay);
  EXPECT_EQ(signIn.GetSignInDays(), 0);
}

TEST_F(SignInManagerTest, ClaimingStoresTheDayAndFliesTheDoubledDiamonds) {
  // Signing 86,400 seconds earlier with two days done leaves day 3 open today.
  SignInManager& signIn = Load(kDay - 86'400, 2, kDay);
  EXPECT_EQ(signIn.GetDiamonds()[0], 5);  // copied from the table
  // The argument 2 is the multiplier: day 3 pays 10 in the table, so the note below carries 20.
  // The returned 3 is the new day count.
  EXPECT_EQ(signIn.Signin(2, engine::Vector3(1, 2, 3)), 3);
  EXPECT_EQ(store.store().GetInt("signinDays", -1), 3);
  // The claim is stamped with the synced game clock, so what is read back must lie within a
  // millisecond of kDay.
  EXPECT_NEAR(PrefsText::GetDouble("signinTime", "0"), kDay, 1e-3);
  ASSERT_EQ(notes->received.size(), 1u);
  EXPECT_EQ(notes->received[0]->Bodys()[0].AsInt(), 20);
  // a second claim the same day changes nothing
  EXPECT_EQ(signIn.Signin(1, {}), -1);
  EXPECT_EQ(signIn.GetSignInDays(), 3);
  EXPECT_EQ(notes->received.size(), 1u);
}

TEST_F(SignInManagerTest, TheFirstCyclesGunIsUnlockedAndPutInTheSecondSlot) {
  GameJson::GunConfigJson.clear();
  // Gun 1 has ShootType 1, the others 2, and 11 alone starts locked, so both the unlocking and the
  // choice of slot can be seen.
  for (int id : {1, 2, 11}) {
    GunConfigStruct gun;
    gun.GunID = id;
    gun.ShootType = id == 1 ? 1 : 2;
    gun.Unlock = id == 11 ? 1 : 0;
    GameJson::GunConfigJson.push_back(gun);
  }
  // The gun data and the shop are set up after the table is filled and before the claim, which
  // needs the gun to be known to both.
  PlayerManager::Instance().playerData.InitGunData();
  WeaponShopManager::Instance().Init();
  SignInManager& signIn = Load(kDay - 86'400, 6, kDay);
  signIn.SpecialSignIn();
  EXPECT_TRUE(signIn.IsClaimGun());
  EXPECT_EQ(signIn.GetSignInDays(), 7);
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(11));
  EXPECT_EQ(PlayerManager::Instance().playerData._curSecondGunId, 11);
  EXPECT_TRUE(notes->received.empty());  // no diamonds
  // a second claim the same day only keeps the flag
  signIn.SpecialSignIn();
  EXPECT_EQ(signIn.GetSignInDays(), 7);
  GameJson::GunConfigJson.clear();
}

TEST_F(SignInManagerTest, TheGunIsClaimedOnlyOnItsDayAndOnlyOnceItIsUnlocked) {
  GameJson::GunConfigJson.clear();
  for (int id : {1, 11}) {
    GunConfigStruct gun;
    gun.GunID = id;
    gun.ShootType = 1;  // a rifle this time: the main slot
    gun.Unlock = id == 11 ? 1 : 0;
    GameJson::GunConfigJson.push_back(gun);
  }
  PlayerManager::Instance().playerData.InitGunData();
  WeaponShopManager::Instance().Init();
  // With one day signed the open day is the second, not the gun's. With six days signed today, the
  // seventh opens tomorrow at the earliest.
  const struct {
    const char* name;
    int days;
    double signedAt;
  } refused[] = {{"the second day", 1, kDay - 86'400}, {"the gun day signed already", 6, kDay}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    SignInManager& signIn = Load(c.signedAt, c.days, kDay);
    signIn.SpecialSignIn();
    EXPECT_FALSE(signIn.IsClaimGun());
    EXPECT_EQ(signIn.GetSignInDays(), c.days);
    EXPECT_FALSE(WeaponShopManager::Instance().IsUnlock(11));
  }
  // The claim is all or nothing: when the gun cannot be unlocked, neither the flag nor the day
  // count moves, and the player can still take the reward later.
  GameJson::SignInConfigJson.back().RewardCount = 99;  // a gun the table lacks
  SignInManager& signIn = Load(kDay - 86'400, 6, kDay);
  signIn.SpecialSignIn();
  EXPECT_FALSE(signIn.IsClaimGun());
  EXPECT_EQ(signIn.GetSignInDays(), 6);  // still offered
  GameJson::SignInConfigJson.back().RewardCount = 11;
  Load(kDay - 86'400, 6, kDay);
  signIn.SpecialSignIn();
  EXPECT_TRUE(signIn.IsClaimGun());
  EXPECT_EQ(PlayerManager::Instance().playerData._curMainGunId, 11);  // the slot of its ShootType
  engine::KeyValueStore::ResetDefault();                              // killed before any save
  // The value is read after the default store was dropped without a save, so it can be 1 only if
  // the claim itself committed it.
  EXPECT_EQ(store.store().GetInt("IsClaimGun", 0), 1);
  GameJson::GunConfigJson.clear();
}

TEST_F(SignInManagerTest, DamagedStoredValuesFallBackWithTheKeyNamed) {
  // A text where a number belongs and a count beyond the seven-day cycle are the two kinds of
  // damage. Both are replaced by the state of a new player, and each warning names its key.
  store.store().SetString("signinTime", "yesterday");
  store.store().SetInt("signinDays", 42);
  SignInManager& signIn = SignInManager::Instance();
  signIn.Init();
  EXPECT_TRUE(e.log.Contains("signinTime", engine::LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("signinDays", engine::LogLevel::Warning));
  EXPECT_EQ(signIn.GetSignInDays(), 0);
  EXPECT_FALSE(signIn.IsSignIn());
}

TEST_F(SignInManagerTest, SaveBeforeTheLoadKeepsWhatIsStored) {
  store.store().SetInt("signinDays", 4);
  store.store().SetInt("IsClaimGun", 1);
  // Init has not run, so the manager holds no loaded values. Saving must then write nothing, or
  // its defaults would replace the 4 and the 1.
  SignInManager::Instance().Save();
  EXPECT_EQ(store.store().GetInt("signinDays", -1), 4);
  EXPECT_EQ(store.store().GetInt("IsClaimGun", -1), 1);
}

}  // namespace
