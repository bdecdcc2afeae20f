/*
 * Tests the rules that pick an offer, apart from any screen. The fixture builds a small shop table
 * and gun list, and the tests move the clock, level, diamonds and interstitial count across each
 * limit. A positive IsShowShopView or IsShowNoAdsView also records the offer, so the order of
 * calls matters: asking twice is not the same as asking once. RandomShopId is checked by the set
 * of results over many draws.
 */
#include "meta/shop/ShopManager.h"

#include <set>

#include "core/app/GameGlobalData.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/InAppPayManager.h"
#include "tests/meta/weaponshop/WeaponShopFixture.h"

namespace {

// For a gun row, param is the weapon id: rows 6 and 11 sell guns 7 and 8. The rate is the weight
// in the random draw.
ShopConfigStruct Row(int shopId, int type, int costType, int param, int rate, double price = 1.99) {
  ShopConfigStruct row;
  row.ShopID = shopId;
  row.ProductId = "item" + std::to_string(shopId);
  row.ProductType = type;
  row.ProductCostType = costType;
  row.ProductParam = param;
  row.ProductPopRate = rate;
  row.PriceCount = price;
  return row;
}

class PushOffers : public WeaponShopFixture {
 protected:
  PushOffers() {
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    SetGuns({{1, 1, 0, 1, 0}, {7, 1, 1, 1, 100}, {8, 2, 1, 2, 50}});
    WeaponShopManager::Instance().Init();
    // Init must follow, as it reads this table; tests that replace the table call it again.
    GameJson::ShopConfigJson = {Row(2, 2, 1, 80, 30), Row(5, 1, 1, 0, 0, 2.99), Row(6, 3, 1, 7, 40),
                                Row(7, 1, 0, 10, 0), Row(11, 3, 1, 8, 10)};
    InAppPayManager::Instance().Init();
    SetLevel(16);
  }
  // The table is global, so it is emptied for the tests that come after.
  ~PushOffers() override { GameJson::ShopConfigJson.clear(); }
  void Later(double seconds) { e.clock().Advance(seconds); }

  ShopManager& shop = ShopManager::Instance();
};

TEST_F(PushOffers, TheGunIsOfferedOnceARunWhileItIsLockedAndTheGateIsOpen) {
  SetLevel(12);
  EXPECT_FALSE(shop.IsShowShopView());  // the gate opens at 13
  SetLevel(13);
  EXPECT_TRUE(shop.IsShowShopView());
  EXPECT_EQ(shop.GetShopId(), ShopManager::kGunShopId);
  Later(ShopManager::kGunInterval);
  EXPECT_FALSE(shop.IsShowShopView());  // offered once, bought or not
  // Clears the memory of what was offered, which is what a restart would do; the time of the last
  // offer stays.
  shop.tempShopId = 0;                   // a new run
  EXPECT_TRUE(shop.IsShowShopView());
  shop.tempShopId = 0;
  // Counted from the second offer, so one second is missing.
  Later(ShopManager::kGunInterval - 1);
  EXPECT_FALSE(shop.IsShowShopView());  // within 200 s of the last
  // The interval is now complete and tempShopId was cleared, which leaves ownership as the reason
  // for the refusal.
  Later(1);
  WeaponShopManager::Instance().SetWeaponUnlock(ShopManager::kGunWeaponId);
  EXPECT_FALSE(shop.IsShowShopView());  // owned
}

TEST_F(PushOffers, NoAdsIsOfferedAfterFiveInterstitialsEveryFiveMinutesUntilOwned) {
  AnalyzeBaseData::Instance().totalIntAds = 4;
  EXPECT_FALSE(shop.IsShowNoAdsView());
  AnalyzeBaseData::Instance().totalIntAds = 5;
  EXPECT_TRUE(shop.IsShowNoAdsView());
  EXPECT_EQ(shop.GetNoadsShopId(), ShopManager::kNoAdsShopId);
  Later(ShopManager::kNoAdsInterval - 1);
  EXPECT_FALSE(shop.IsShowNoAdsView());
  EXPECT_EQ(shop.GetNoadsShopId(), 0);
  // The limit is inclusive: exactly kNoAdsInterval after the last offer it is due again.
  Later(1);
  EXPECT_TRUE(shop.IsShowNoAdsView());
  // Waits out the interval once more, so that owning no-ads is what stops the offer.
  Later(ShopManager::kNoAdsInterval);
  InAppPayManager::Instance().SetSuccessBuyNoAds();
  EXPECT_FALSE(shop.IsShowNoAdsView());
}

TEST_F(PushOffers, NoAdsIsNeverDueWhenThePushScreenCouldNotSellIt) {
  AnalyzeBaseData::Instance().totalIntAds = 9;
  // Leaves a gun row but no no-ads row, so there is nothing to sell despite nine interstitials.
  GameJson::ShopConfigJson = {Row(6, 3, 1, 7, 40)};
  InAppPayManager::Instance().Init();
  EXPECT_FALSE(shop.IsShowNoAdsView());
}

TEST_F(PushOffers, TheRandomOfferDrawsByWeightAmongLockedGunsAndPacksForThePoor) {
  GameGlobalData::diamond = 41;
  std::set<int> drawn;
  // Row 11 weighs 10 of 50, so the chance of 200 weighted draws missing it is 0.8 to the power of
  // 200, practically nil.
  for (int i = 0; i < 200; ++i) drawn.insert(shop.RandomShopId());
  EXPECT_EQ(drawn, (std::set<int>{6, 11}));  // the diamond pack only for 40 diamonds or fewer
  GameGlobalData::diamond = 40;
  drawn.clear();
  for (int i = 0; i < 300; ++i) drawn.insert(shop.RandomShopId());
  EXPECT_EQ(drawn, (std::set<int>{2, 6, 11}));

  GameJson::ShopConfigJson = {Row(6, 3, 1, 7, 0), Row(11, 3, 1, 8, 0)};
  InAppPayManager::Instance().Init();
  EXPECT_EQ(shop.RandomShopId(), 6);  // every weight 0: the first candidate
  WeaponShopManager::Instance().SetWeaponUnlock(7);
  WeaponShopManager::Instance().SetWeaponUnlock(8);
  // Both guns are owned and no pack is in the table, so no candidate is left and 0 means no offer.
  EXPECT_EQ(shop.RandomShopId(), 0);
}

}  // namespace
