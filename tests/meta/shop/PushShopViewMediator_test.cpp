/*
 * Follows a pushed offer from the end of a battle to its purchase or dismissal. Launch seeds the
 * store so that an offer is due, AfterABattle queues the pop-up and shows the menu, and the push
 * screen then opens in its gun form or its no-ads form. Payment answers come from the native
 * settings, so a test can fail a purchase and retry it.
 */
#include "meta/shop/PushShopViewMediator.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/data/PrefsText.h"
#include "meta/popups/PopManager.h"
#include "meta/shop/PushShopView.h"
#include "meta/shop/ShopManager.h"
#include "meta/signin/SignInManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/InAppPayManager.h"
#include "tests/meta/MenuScreens.h"

namespace {

class PushOfferFlow : public MenuScreens {
 protected:
  // A player at `level` who has signed in today, with `interstitials` ever shown.
  void Launch(int level, int interstitials) {
    // The seeding callback goes to the base Launch, so the values are in the store when the
    // managers load.
    MenuScreens::Launch(level, [&] {
      // Without today's sign-in the check-in pop-up would come first and the offer would not open.
      PrefsText::SetDouble(SignInManager::kSigninTimeKey, 1'700'000'000);  // the test clock's day
      engine::KeyValueStore::Default().SetInt("totalIntAds", interstitials);
    });
  }
  // A battle ends and the menu shows its pop-up.
  PushShopViewComponent& AfterABattle() {
    // Queue first, then show the menu: the menu's note is what makes the queued pop-up open.
    PopManager::Instance().CheckAndAddPopObjBattle();
    return Open<PushShopView>("PUSHSHOP_VIEW_INIT",
                              [] { ApplicationFacade::Instance().SendNotification("MAIN_VIEW_INIT"); });
  }
};

TEST_F(PushOfferFlow, TheLockedShopGunIsPushedOnceARunAndBoughtForMoney) {
  // Level 13 opens the gun offer, and zero interstitials keep the no-ads offer out of the way.
  Launch(13, 0);
  PushShopViewComponent& c = AfterABattle();
  EXPECT_TRUE(Shown(c.obj_gun));
  EXPECT_FALSE(Shown(c.obj_noAds));
  EXPECT_EQ(c.txt_gunName->text(), "M4A1 Gold");
  EXPECT_EQ(c.txt_buyGunCost->text(), "$4.99");
  native().settings().pay = engine::PayAnswer::Fail;
  Tap(c.btn_buyGun);
  Settle(0.5f);
  EXPECT_TRUE(IsUp<PushShopView>());  // a failed payment leaves the offer up
  // The same button is tapped again, so a failed payment must not leave it blocked.
  native().settings().pay = engine::PayAnswer::Succeed;
  WeaponUnlockViewComponent& unlocked = Open<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", [&] { Tap(c.btn_buyGun); });
  EXPECT_FALSE(IsUp<PushShopView>());
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(ShopManager::kGunWeaponId));
  // Buying also equips the gun, not just unlocks it.
  EXPECT_EQ(PlayerManager::Instance().playerData._curMainGunId, ShopManager::kGunWeaponId);
  Tap(unlocked.btn_free);

  Later(ShopManager::kGunInterval);
  EXPECT_FALSE(ShopManager::Instance().IsShowShopView());  // offered once this run, and owned now
}

TEST_F(PushOfferFlow, NoAdsIsPushedInThePushScreensNoAdsForm) {
  // Five interstitials make no-ads due. Level 16 is past the gun's gate too, yet the no-ads form
  // is the one expected.
  Launch(16, 5);
  PushShopViewComponent& c = AfterABattle();
  EXPECT_TRUE(Shown(c.obj_noAds));
  EXPECT_FALSE(Shown(c.obj_gun));
  EXPECT_EQ(c.txt_noAdsCost->text(), "$2.99");
  Tap(c.btn_buyNoAds);
  Settle(0.5f);
  EXPECT_TRUE(InAppPayManager::Instance().IsHaveNoads());
  EXPECT_FALSE(IsUp<PushShopView>());
  Tap(c.btn_close);  // hidden: nothing happens
}

TEST_F(PushOfferFlow, TheOfferClosedWithoutBuyingIsNotPushedAgainInTheRun) {
  Launch(13, 0);
  PushShopViewComponent& c = AfterABattle();
  Tap(c.btn_close);
  EXPECT_FALSE(IsUp<PushShopView>());
  // With the interval over, the refusal can't be blamed on the waiting time.
  Later(ShopManager::kGunInterval);
  EXPECT_FALSE(ShopManager::Instance().IsShowShopView());
}

}  // namespace
