/*
 * Plays the sign-in screen as a player would, from the menu button through taps, videos and jumps
 * of whole days. The wallet, the claimed marks and the weapon shop are checked after each kind of
 * claim. After a day jump the screen is closed and opened again before it is read or tapped. The
 * component obtained at the first opening is used throughout, so the flow relies on the same
 * object being shown again.
 */
#include "meta/signin/SignInMediator.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/data/LanguageConfig.h"
#include "meta/signin/SignInManager.h"
#include "meta/signin/SignInView.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "tests/meta/MenuScreens.h"

namespace {

class SignInFlow : public MenuScreens {
 protected:
  SignInComponent& OpenFromTheMenu() {
    return Open<SignInView>("SIGN_IN_VIEW_INIT", [&] { Tap(menu().btn_Sign); });
  }
  // The claimed marks that show, day by day.
  static std::vector<bool> Marks(const SignInComponent& c) {
    std::vector<bool> marks;
    for (const auto& got : c.got) marks.push_back(Shown(got));
    return marks;
  }
  // This is the same singleton that the screen's claims go through, so its flags can be read
  // directly after a tap.
  SignInManager& signIn = SignInManager::Instance();
};

TEST_F(SignInFlow, AWeekOfSignInPaysEachDayDoublesAVideoDayAndGivesTheGunOnTheSeventh) {
  Launch(5);
  SignInComponent& c = OpenFromTheMenu();
  EXPECT_EQ(c.txtTitle->text(), LanguageConfig::signin_title);
  EXPECT_EQ(c.txtDiamond[0]->text(), "10");
  EXPECT_TRUE(Shown(c.show[0]));
  const int start = Diamonds();
  Tap(c.btnGet);  // day 1: 10
  EXPECT_EQ(Diamonds(), start + 10);
  EXPECT_TRUE(Shown(c.txtGot));
  EXPECT_FALSE(Shown(c.btnGet));
  EXPECT_FALSE(Shown(c.ads));
  EXPECT_EQ(Marks(c), (std::vector<bool>{true, false, false, false, false, false, false}));
  Tap(c.btnGet);  // hidden: a second claim is not possible
  EXPECT_EQ(Diamonds(), start + 10);

  Later(kDay);
  Tap(c.close);
  OpenFromTheMenu();
  // Day 1 left the balance at 10 above the start, and the doubled 15 brings it to 40.
  Tap(c.ads);  // day 2 doubled by a video: 2 x 15
  // The video pays after it has played, so the flow must settle before the balance is read.
  Settle();
  EXPECT_EQ(Diamonds(), start + 40);
  for (int day = 3; day <= 6; ++day) {
    Later(kDay);
    Tap(c.close);
    OpenFromTheMenu();
    Tap(c.btnGet);
  }
  // Days 3 to 6 pay 20, 25, 30 and 40 without a video, which adds 115 to the earlier 40.
  EXPECT_EQ(Diamonds(), start + 40 + 20 + 25 + 30 + 40);

  Later(kDay);  // day 7 of the first cycle: the gun
  Tap(c.close);
  OpenFromTheMenu();
  // On the gun day the plain claim is withdrawn and the video button is the one offered. The
  // special item takes the place of the ordinary seventh one.
  EXPECT_FALSE(Shown(c.btnGet));
  EXPECT_FALSE(Shown(c.obj_Item7));
  EXPECT_TRUE(Shown(c.obj_specialItem));
  EXPECT_TRUE(Shown(c.btn_adsGun));
  EXPECT_TRUE(Shown(c.show[6]));
  EXPECT_EQ(c.txt_specialName->text(), "MSR");
  WeaponUnlockViewComponent& unlocked = Open<WeaponUnlockView>("WEAPONUNLOCK_VIEW_INIT", [&] { Tap(c.btn_adsGun); });
  // Ownership, the equipped slot and the claim flag are all set before the unlock screen is
  // dismissed, so they do not depend on its button.
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(17));
  EXPECT_EQ(PlayerManager::Instance().playerData._curSecondGunId, 17);  // a sniper rifle: the second slot
  EXPECT_TRUE(signIn.IsClaimGun());
  Tap(unlocked.btn_free);
  EXPECT_TRUE(Shown(c.obj_specialGot));
  EXPECT_FALSE(Shown(c.btn_adsGun));

  Later(kDay);  // the next cycle gives diamonds on all seven days
  Tap(c.close);
  OpenFromTheMenu();
  EXPECT_TRUE(Shown(c.obj_Item7));
  EXPECT_FALSE(Shown(c.obj_specialItem));
  // A new cycle clears all seven marks, even though the gun was claimed just the day before.
  EXPECT_EQ(Marks(c), std::vector<bool>(7, false));
  EXPECT_TRUE(Shown(c.show[0]));
  EXPECT_TRUE(Shown(c.btnGet));
}

TEST_F(SignInFlow, AClaimIsCommittedAtOnceSoAKilledGameKeepsTheDay) {
  Launch(5);
  SignInComponent& c = OpenFromTheMenu();
  Tap(c.btnGet);
  engine::KeyValueStore::ResetDefault();  // killed before any pause
  // Both keys are needed after a restart: the count says which day comes next, and the time says
  // whether today is already signed.
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(SignInManager::kSigninDaysKey, 0), 1);
  EXPECT_NE(engine::KeyValueStore::Default().GetString(SignInManager::kSigninTimeKey, "0"), "0");
}

TEST_F(SignInFlow, AVideoThatIsNotWatchedToItsRewardPaysNothing) {
  Launch(5);
  // The advert still runs but reports no reward, and the tap must then neither pay nor use up the
  // day.
  native().settings().ads.rewarded = false;
  SignInComponent& c = OpenFromTheMenu();
  const int start = Diamonds();
  Tap(c.ads);
  Settle();
  EXPECT_EQ(Diamonds(), start);
  EXPECT_TRUE(Shown(c.btnGet));  // the day is still open
}

}  // namespace
