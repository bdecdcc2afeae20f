/*
 * Exercises the shop screen with both ways of paying: real money, answered by the native settings,
 * and counted videos. Tests compare the wallet, ownership flags and labels before and after taps,
 * with Settle giving the answer time to arrive. CountryConfig chooses which form no-ads and the
 * gun take. Some tests drop the in-memory store to imitate a killed game, and the last starts with
 * an order the store had completed earlier. startPay calls are counted to show that a payment was,
 * or was not, begun.
 */
#include "meta/shop/ShopMediator.h"

#include <gtest/gtest.h>

#include "core/data/CountryConfig.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "meta/shop/ShopView.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/InAppPayManager.h"
#include "services/PayOrders.h"
#include "tests/meta/MenuScreens.h"

namespace {

InAppPayManager& Pay() { return InAppPayManager::Instance(); }

class ShopFlow : public MenuScreens {
 protected:
  // Nothing in the game opens the shop; it opens as the game's code would.
  ShopComponent& OpenShop() { return Open<ShopView>("SHOP_VIEW_INIT"); }
  // Taps the video button `times` times, each video watched to its end.
  void WatchVideos(const engine::Ref<engine::Button>& button, int times) {
    for (int i = 0; i < times; ++i) {
      Tap(button);
      // Each video has to end before the next tap, or its reward would not be counted.
      Settle(0.6f);
    }
  }
};

TEST_F(ShopFlow, EveryPaidPackIsBoughtForMoneyAndOnlyASuccessPaysIt) {
  Launch(3);
  ShopComponent& c = OpenShop();
  EXPECT_EQ(c.txt_diamond1_count->text(), "80");
  EXPECT_EQ(c.txt_diamond1_price->text(), "$0.99");
  EXPECT_EQ(c.txt_diamond6_price->text(), "$49.99");
  // The fourth pack is absent because it is priced in videos and has a test of its own.
  const struct {
    engine::Ref<engine::Button> button;
    int diamonds;
  } packs[] = {{c.btn_diamond1, 80}, {c.btn_diamond2, 500}, {c.btn_diamond3, 1200}, {c.btn_diamond5, 2600},
               {c.btn_diamond6, 7000}};
  // The failures come first, so the success that follows also proves that a failed or cancelled
  // payment frees the button again.
  const struct {
    engine::PayAnswer answer;
    bool paid;
  } outcomes[] = {{engine::PayAnswer::Fail, false}, {engine::PayAnswer::Cancel, false},
                  {engine::PayAnswer::Succeed, true}};
  for (const auto& pack : packs) {
    for (const auto& outcome : outcomes) {
      native().settings().pay = outcome.answer;
      const int before = Diamonds();
      Tap(pack.button);
      Settle(0.5f);
      EXPECT_EQ(Diamonds() - before, outcome.paid ? pack.diamonds : 0) << pack.diamonds;
    }
  }
  EXPECT_TRUE(IsUp<ShopView>());
}

TEST_F(ShopFlow, ASecondTapWhileTheStoreHasNotAnsweredBuysNothingMore) {
  Launch(3);
  ShopComponent& c = OpenShop();
  // The store never answers, so the first payment stays pending and must block the second tap and
  // the no-ads button alike.
  native().settings().pay = engine::PayAnswer::Silent;
  Tap(c.btn_diamond2);
  Tap(c.btn_diamond2);
  Tap(c.btn_noAds);
  Settle(0.5f);
  EXPECT_EQ(native().CallCount("startPay"), 1);
}

TEST_F(ShopFlow, NoAdsAndTheGunBoughtForMoneyAreOwnedAtOnceAndKeptByAKilledGame) {
  Launch(3);
  ShopComponent& c = OpenShop();
  EXPECT_TRUE(Shown(c.NoAdsInAppBuy));
  EXPECT_FALSE(Shown(c.NoAdsAdsBuy));
  EXPECT_EQ(c.txt_noads_price->text(), "$2.99");
  Tap(c.btn_noAds);
  Settle(0.5f);
  EXPECT_TRUE(Pay().IsHaveNoads());
  EXPECT_EQ(c.txt_noads_price->text(), LanguageConfig::Shop_HasOwn);
  // An owned item can't be bought twice.
  EXPECT_FALSE(c.btn_noAds->interactable());
  WeaponUnlockViewComponent& unlocked = Open<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", [&] { Tap(c.btn_gun); });
  Tap(unlocked.btn_free);
  EXPECT_TRUE(Pay().IsHaveBuyGun());
  EXPECT_EQ(c.txt_gun_adconut->text(), LanguageConfig::Shop_HasOwn);
  // No SaveData comes before this, unlike in an ordinary pause, so the purchases must have been
  // committed when they were made.
  engine::KeyValueStore::ResetDefault();  // killed before any pause
  EXPECT_TRUE(GamePrefsHelper::Instance().GetNoAds());
  EXPECT_TRUE(GamePrefsHelper::Instance().GetShopGun());
  // A stored lock of 0 means the gun is unlocked.
  EXPECT_EQ(GamePrefsHelper::Instance().GetWeaponLock(7), 0);
}

TEST_F(ShopFlow, WithTheRealMoneyShopOffNoAdsAndTheGunAreEarnedByTheirCountOfVideos) {
  Launch(3);
  // Switched before the shop opens, which is when the screen is expected to choose between the two
  // forms.
  CountryConfig::Instance().SetShowInAppBuy(false);
  ShopComponent& c = OpenShop();
  EXPECT_TRUE(Shown(c.NoAdsAdsBuy));
  EXPECT_FALSE(Shown(c.NoAdsInAppBuy));
  EXPECT_EQ(c.txt_noads_adconut->text(), "0/20");
  // One short of the price: the count shows but nothing is owned yet.
  WatchVideos(c.btn_noAds, 19);
  EXPECT_EQ(c.txt_noads_adconut->text(), "19/20");
  EXPECT_FALSE(Pay().IsHaveNoads());
  WatchVideos(c.btn_noAds, 1);
  EXPECT_TRUE(Pay().IsHaveNoads());
  // The counter goes back to 0 once the price is met.
  EXPECT_EQ(Pay().NoAdsAdCount, 0);
  EXPECT_EQ(c.txt_noads_adconut->text(), LanguageConfig::Shop_HasOwn);
  EXPECT_EQ(native().CallCount("startPay"), 0);

  // Starts one video short of 30. The shop is closed and opened again so that its label takes up
  // the new count.
  Pay().GunAdCount = 29;
  Tap(c.close);
  OpenShop();
  EXPECT_EQ(c.txt_gun_adconut->text(), "29/30");
  // The thirtieth video grants the gun, and that opens the unlock screen.
  Open<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", [&] { WatchVideos(c.btn_gun, 1); });
  EXPECT_TRUE(Pay().IsHaveBuyGun());
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(7));
}

TEST_F(ShopFlow, TheVideoPricedPacksPayWhenTheirCountIsReached) {
  Launch(3);
  ShopComponent& c = OpenShop();
  EXPECT_EQ(c.txt_diamond4_price->text(), "0/5");
  const int diamonds = Diamonds();
  // Four of five videos pay nothing; the fifth pays 30 diamonds and the count starts over, so the
  // pack can be earned again.
  WatchVideos(c.btn_diamond4, 4);
  EXPECT_EQ(c.txt_diamond4_price->text(), "4/5");
  EXPECT_EQ(Diamonds(), diamonds);
  WatchVideos(c.btn_diamond4, 1);
  EXPECT_EQ(Diamonds(), diamonds + 30);
  EXPECT_EQ(c.txt_diamond4_price->text(), "0/5");
  Settle(0.3f);
  EXPECT_TRUE(c.DiamondEffectParents[0]->gameObject()->activeSelf());  // the pack's effect, 0.2 s after

  const int energy = StrengthManager::Instance().GetCurStrenght();
  EXPECT_EQ(c.txt_energy_count->text(), "x10");
  WatchVideos(c.btn_energy, 2);  // one video a pack
  // Two videos buy two packs of 10 energy.
  EXPECT_EQ(StrengthManager::Instance().GetCurStrenght(), energy + 20);
}

// The store completed a payment while the game could not hear of it: the next start grants it.
class ShopAfterAKilledPayment : public ShopFlow {};

TEST_F(ShopAfterAKilledPayment, TheStoresCompletedOrderIsGrantedOnceAtStartUp) {
  // Added before Launch, because the order history is asked for during start-up.
  native().settings().orders.push_back({"sb-1700000000-1", "sandbag.diamonds.1200", "ext:sandbag.diamonds.1200", "0"});
  Launch(3);
  Settle(1);
  EXPECT_EQ(native().CallCount("queryHistoryOrders"), 1);
  // Exactly 1200, the pack named in the order; granting it twice would give 2400.
  EXPECT_EQ(Diamonds(), 1200);
  // The order's id is kept as granted, which lets a later start recognise it.
  EXPECT_EQ(engine::KeyValueStore::Default().GetString(PayOrders::kGrantedKey, ""), "sb-1700000000-1");
}

}  // namespace
