/*
 * Tests which guns a player owns, how they are won or bought, and the preview stage that displays
 * them. Ownership starts from the gun table, is overridden by stored locks during Init and goes
 * back to the store with Save. Rewards and purchases unlock a gun and also equip it in the slot of
 * its ShootType. Prices come from the separate shop table and are paid from the global wallet. The
 * stage arrives later than Init, so ownership must work without it.
 */
#include "meta/weaponshop/WeaponShopManager.h"

#include "core/app/GameGlobalData.h"
#include "core/data/GamePrefsHelper.h"
#include "core/ui/UIViewManager.h"
#include "support/ScreenFixture.h"
#include "tests/meta/weaponshop/WeaponShopFixture.h"

namespace {

// An empty `stored` means that no lock was ever written, which differs from a stored 0, the value
// of an owned gun.
struct LockCase {
  const char* name;
  int tableUnlock;
  std::optional<int> stored;
  bool owned;
  int saved;
};

class WeaponLocks : public WeaponShopFixture, public ::testing::WithParamInterface<LockCase> {};

// A stored -1 counts as no entry, so the table's 0 applies and is saved. A stored 2 is a lock like
// 1, and it is written back as 2 rather than normalised.
TEST_P(WeaponLocks, AStoredLockWinsOverTheTableAndIsWrittenBack) {
  const LockCase& c = GetParam();
  SetGuns({{5, 1, c.tableUnlock, 1, 100}});
  // The lock must be in the store before Init, which merges it with the table.
  if (c.stored) GamePrefsHelper::Instance().SetWeaponLock(5, *c.stored);
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  EXPECT_EQ(shop.IsUnlock(5), c.owned);
  shop.Save();
  EXPECT_EQ(GamePrefsHelper::Instance().GetWeaponLock(5), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponLocks,
                         ::testing::Values(LockCase{"OwnedFromTheStart", 0, std::nullopt, true, 0},
                                           LockCase{"LockedFromTheStart", 1, std::nullopt, false, 1},
                                           LockCase{"StoredOwnedBeatsTheTable", 1, 0, true, 0},
                                           LockCase{"StoredMinusOneIsNeverStored", 0, -1, true, 0},
                                           LockCase{"AnOtherStoredLockStays", 0, 2, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponShopFixture, LevelRewardGunsComeOnlyBelowTheLevelAndWhileLocked) {
  SetGuns({{1, 1, 0, 1, 0},
           {4, 1, 1, 1, 500, 1, 5},   // level 5
           {7, 2, 1, 2, 50, 1, 3},    // level 3, sniper
           {8, 1, 1, 1, 10, 0, 2},    // bought, never given
           {9, 1, 0, 1, 10, 1, 1}});  // already owned
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  PlayerData& player = PlayerManager::Instance().playerData;
  SetLevel(3);
  shop.PassLevelUnlockWeapon();
  // The player's level has to exceed getTimes, so gun 7 with its 3 is still locked at level 3. At
  // level 6 both 3 and 5 are passed.
  EXPECT_FALSE(shop.IsUnlock(7));  // level equal to GetTimes: not yet
  SetLevel(6);
  shop.PassLevelUnlockWeapon();
  EXPECT_EQ(shop.PrintUnlockWeaponList(), "1,4,7,9,");
  // Its getTimes of 2 is passed as well, but a getType of 0 keeps it out of the rewards.
  EXPECT_FALSE(shop.IsUnlock(8));
  // A gun that is given is also equipped: 4 with ShootType 1 as the main gun, 7 with ShootType 2
  // as the second.
  EXPECT_EQ(player._curMainGunId, 4);
  EXPECT_EQ(player._curSecondGunId, 7);
}

TEST_F(WeaponShopFixture, ShopTermsOfAMissingGunAreGunThreesWithAnError) {
  SetGuns({{3, 1, 1, 2, 30}, {4, 1, 1, 1, 90}});
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  EXPECT_EQ(shop.GetGunShopConfig(4).CostNum, 90);
  // An unknown id yields the terms of gun 3, here 30 diamonds, so a caller gets a usable row, and
  // the error names the id that was asked for.
  EXPECT_EQ(shop.GetGunShopConfig(12).CostNum, 30);
  EXPECT_TRUE(tables.log.Contains("12", engine::LogLevel::Error));
}

TEST_F(WeaponShopFixture, AGunTheShopTableLacksIsNotSoldAtAnotherGunsPrice) {
  SetGuns({{3, 1, 1, 1, 30}});
  GunConfigStruct orphan;  // in the gun table, not in the shop table
  orphan.GunID = 12;
  orphan.ShootType = 1;
  orphan.Unlock = 1;
  GameJson::GunConfigJson.push_back(orphan);
  // SetGuns built the player data before the extra row existed, so it has to be built again for
  // gun 12 to be known.
  PlayerManager::Instance().playerData.InitGunData();
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  GameGlobalData::gold = 1000;
  // The lookup's fallback must not reach a purchase: at gun 3's price of 30 the wallet of 1000
  // would have paid for gun 12.
  EXPECT_FALSE(shop.BuyWeapon(12, 1));
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1000);
  EXPECT_FALSE(shop.IsUnlock(12));
  EXPECT_TRUE(tables.log.Contains("the purchase is refused", engine::LogLevel::Error));
}

TEST_F(WeaponShopFixture, ARedDotWhenTheShopIsOpenAndALockedGunIsAffordable) {
  SetGuns({{1, 1, 0, 1, 0}, {2, 1, 1, 1, 500}, {3, 2, 1, 2, 40}});
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  SetLevel(2);
  // Both balances are one short of their prices, 500 gold and 40 diamonds, so raising either to
  // its price is enough for the dot.
  GameGlobalData::gold = 499;
  GameGlobalData::diamond = 39;
  EXPECT_FALSE(shop.IsEnoughMoney());
  GameGlobalData::diamond = 40;
  EXPECT_TRUE(shop.IsEnoughMoney());
  SetLevel(1);  // the shop is still closed
  EXPECT_FALSE(shop.IsEnoughMoney());
  SetLevel(2);
  // Once gun 3 is owned, its 40 diamonds no longer count, and gun 2 at 500 gold is the one left to
  // afford.
  shop.SetWeaponUnlock(3);
  EXPECT_FALSE(shop.IsEnoughMoney());
  GameGlobalData::gold = 500;
  EXPECT_TRUE(shop.IsEnoughMoney());
}

struct BuyCase {
  const char* name;
  int costType;
  double gold;
  int diamonds;
  bool bought;
  double goldAfter;
  int diamondsAfter;
};

class WeaponPurchase : public WeaponShopFixture, public ::testing::WithParamInterface<BuyCase> {};

// The price is 300 in each case, and the other currency would cover it, so a charge to the wrong
// balance shows up. Having exactly 300 is enough.
TEST_P(WeaponPurchase, PaysInItsCurrencyOrChangesNothing) {
  const BuyCase& c = GetParam();
  SetGuns({{1, 1, 0, 1, 0}, {2, 1, 0, 1, 0}, {6, 2, 1, c.costType, 300}});
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  GameGlobalData::gold = c.gold;
  GameGlobalData::diamond = c.diamonds;
  // Read before the purchase, so a refusal is compared with what was really equipped.
  int secondBefore = PlayerManager::Instance().playerData._curSecondGunId;
  EXPECT_EQ(shop.BuyWeapon(6, 2), c.bought);
  EXPECT_EQ(shop.IsUnlock(6), c.bought);
  EXPECT_EQ(PlayerManager::Instance().playerData._curSecondGunId, c.bought ? 6 : secondBefore);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, c.goldAfter);
  EXPECT_EQ(GameGlobalData::diamond, c.diamondsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponPurchase,
                         ::testing::Values(BuyCase{"Gold", 1, 300, 1000, true, 0, 1000},
                                           BuyCase{"Diamonds", 2, 5000, 300, true, 5000, 0},
                                           BuyCase{"GoldShort", 1, 299, 1000, false, 299, 1000},
                                           BuyCase{"DiamondsShort", 2, 5000, 299, false, 5000, 299}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponShopFixture, SaveBeforeTheLoadKeepsWhatIsStored) {
  SetGuns({{5, 1, 0, 1, 100}});
  GamePrefsHelper::Instance().SetWeaponLock(5, 1);
  // The table says owned and the store says locked. Without Init the manager has not merged the
  // two, so Save must leave the stored 1 alone.
  WeaponShopManager::Instance().Save();
  EXPECT_EQ(GamePrefsHelper::Instance().GetWeaponLock(5), 1);
}

TEST_F(WeaponShopFixture, AStageThatDoesNotArriveLeavesOwnershipIntact) {
  SetGuns({{1, 1, 0, 1, 0}, {2, 2, 1, 1, 10}});
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  // These frames run without the screen fixture, and no models turn up. Ownership comes from the
  // tables and the store, so it is unaffected.
  e.Frames(5);
  EXPECT_TRUE(shop.IsUnlock(1));
  EXPECT_TRUE(shop.gunDic.empty());
  shop.ShowObj(2);  // no model: nothing shown, the id still taken
  EXPECT_EQ(shop.curId, 2);
}

TEST(WeaponShopStage, ThePreviewStageArrivesUnderTheSceneLayerWithBothTurntables) {
  StoreFixture store;
  screens::testing::ScreenFixture s;
  WeaponShopManager& shop = WeaponShopManager::Instance();
  shop.Init();
  // The stage is built over later frames. ASSERT ends the test if it never appears, because the
  // lines below dereference both parents.
  ASSERT_TRUE(s.RunUntil([&] { return shop.obsParent && shop.sniperParent; }));
  EXPECT_EQ(shop.obsParent->gameObject()->name(), "parent");
  EXPECT_EQ(shop.sniperParent->parent()->gameObject()->name(), "gun");
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_70);
  // The turntable hangs three levels below the scene layer.
  EXPECT_EQ(shop.obsParent->parent()->parent()->parent(), layer);
  EXPECT_EQ(shop.meshRotate.get(), shop.obsParent->GetComponent<MeshRotate>());
  EXPECT_EQ(shop.sniperMeshRotate.get(), shop.sniperParent->GetComponent<MeshRotate>());
  s.Frames(3);
  shop.PauseRotate();  // both turntables, facing forward
  EXPECT_TRUE(shop.meshRotate->isPause && shop.sniperMeshRotate->isPause);
  // After three frames of turning, the pause must have set the rotation back, not merely stopped
  // it.
  EXPECT_EQ(shop.obsParent->localRotation(), engine::Quaternion::identity);
  shop.ResumeRotate();
  EXPECT_FALSE(shop.meshRotate->isPause || shop.sniperMeshRotate->isPause);
}

}  // namespace
