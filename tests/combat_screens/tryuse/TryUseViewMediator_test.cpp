/*
 * Offers a trial gun before a level and checks how the offer ends: taken free, paid for with a
 * video, declined, or dropped because the gun is unknown. Offer installs a probe for GAME_START
 * and opens the screen with a gun id, and the tests then compare the widgets with the gun's table
 * row and the trial with PlayerData. Each way of closing sends GAME_START once, with or without a
 * trial. Whether the first use is still free comes from a stored counter that PaidTrialFlow sets
 * before start-up.
 */
#include "combat_screens/tryuse/TryUseViewMediator.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "combat_screens/tryuse/TryUseView.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/NumberText.h"
#include "services/AdsManager.h"
#include "tests/combat_screens/ScreenFlowFixture.h"

namespace {

using screens::testing::ScreenFixture;

// The level map offers a gun before the level starts.
class TrialFlow : public screens::testing::ScreenFlow {
 protected:
  TryUseViewComponent& Offer(int gunId) {
    // The probe comes before the screen, because an unknown gun sends GAME_START while the offer
    // is still opening.
    starts = Probe({"GAME_START"});
    return *Open<TryUseView>("TRYUSW_VIEW_INIT", gunId)->component;
  }
  // The first gun of the table of that kind.
  static const GunConfigStruct& GunOf(int shootType) {
    for (const GunConfigStruct& gun : GameJson::GunConfigJson) {
      if (gun.ShootType == shootType) return gun;
    }
    // A missing kind fails the test with a clear message, as there is no row that a reference
    // could point to.
    throw std::runtime_error("no gun of that kind");
  }
  bool Up() const { return ScreenFixture::ViewOf<TryUseView>()->IsShow; }
  template <class T>
  static bool Shown(const engine::Ref<T>& w) {
    return w->gameObject()->activeInHierarchy();
  }
  PlayerData& Data() { return PlayerManager::Instance().playerData; }

  std::shared_ptr<screens::testing::ProbeMediator> starts;
};

TEST_F(TrialFlow, TheFirstOfferEverIsFreeAndTakingItStartsTheLevelWithTheGun) {
  const GunConfigStruct& rifle = GunOf(1);
  TryUseViewComponent& c = Offer(rifle.GunID);
  EXPECT_TRUE(Shown(c.btn_free));
  EXPECT_TRUE(Shown(c.btn_close_top));
  EXPECT_FALSE(Shown(c.tran_ads));
  EXPECT_FALSE(Shown(c.btn_close));
  EXPECT_FALSE(c.btn_bgTryUse->interactable());
  EXPECT_EQ(c.txt_name->text(), rifle.GunName);
  EXPECT_EQ(c.txt_weaponAccuracy->text(), LanguageConfig::WeaponShop_accuracy);
  Press(c.btn_free);
  EXPECT_FALSE(Up());
  EXPECT_EQ(starts->Count("GAME_START"), 1);
  EXPECT_TRUE(Data().GetIsTryUse());
  // A gun of shoot type 1 takes the main slot. The sniper rifle of type 2 goes to the second slot,
  // as the video test checks.
  EXPECT_EQ(Data().GetMainId(), rifle.GunID);
}

TEST_F(TrialFlow, ASniperRifleShowsItsMagnificationAndFillsItsBarsByItsOwnScale) {
  const GunConfigStruct& sniper = GunOf(2);
  TryUseViewComponent& c = Offer(sniper.GunID);
  EXPECT_EQ(c.txt_weaponAccuracy->text(), LanguageConfig::WeaponShop_sniperMagnification);
  EXPECT_EQ(c.txt_weaponAccuracyValue->text(), "x" + NumberText::Shortest(static_cast<float>(sniper.SniperLensShow)));
  EXPECT_EQ(c.txt_weaponClipValue->text(), std::to_string(sniper.Magazine));
  // The bars fill gradually, so they are compared once they have stopped.
  game.Run(0.6f);
  EXPECT_NEAR(c.img_accuracySlider->fillAmount(), std::min(1.0f, static_cast<float>(sniper.SniperLensShow) / 32), 1e-5);
  // A sniper bar is full at a magazine of 10: 5 rounds fill half of it, and 12 are held at 1.
  // Magnification is measured against 32 and attack against 15.
  EXPECT_NEAR(c.img_clipSlider->fillAmount(), std::min(1.0f, static_cast<float>(sniper.Magazine) / 10), 1e-5);
  EXPECT_NEAR(c.img_damageSlider->fillAmount(), std::min(1.0f, static_cast<float>(sniper.Attack) / 15), 1e-5);
}

TEST_F(TrialFlow, AGunTheTableDoesNotKnowStartsTheLevelWithoutATrial) {
  // No button is pressed: the screen closes by itself and the level still starts.
  Offer(9999);
  EXPECT_FALSE(Up());
  EXPECT_EQ(starts->Count("GAME_START"), 1);
  EXPECT_FALSE(Data().GetIsTryUse());
  EXPECT_TRUE(game.log.Contains("TryUseView: the offered gun 9999 is not in the gun table; no trial"));
}

// A trial has been taken before.
class PaidTrialFlow : public TrialFlow {
 protected:
  void BeforeStartUp() override { engine::KeyValueStore::Default().SetInt("totalMainWeaponUseTimes", 1); }
};

TEST_F(PaidTrialFlow, LaterOffersAskForAnAdAndTheTopCloseDeclines) {
  TryUseViewComponent& c = Offer(GunOf(1).GunID);
  EXPECT_FALSE(Shown(c.btn_free));
  EXPECT_TRUE(Shown(c.tran_ads));
  EXPECT_TRUE(Shown(c.btn_close));
  // The button is active but scaled to zero, so Shown is true although nothing can be seen yet.
  EXPECT_EQ(c.btn_close->transform()->localScale(), engine::Vector3::zero);
  EXPECT_TRUE(c.btn_bgTryUse->interactable());
  Press(c.btn_close_top);
  EXPECT_FALSE(Up());
  EXPECT_EQ(starts->Count("GAME_START"), 1);
  EXPECT_FALSE(Data().GetIsTryUse());
}

TEST_F(PaidTrialFlow, AWatchedVideoGrantsTheTrialAndAFailedOneLeavesTheOfferUp) {
  game.native.settings().ads.outcome = engine::AdOutcome::Failed;
  TryUseViewComponent& c = Offer(GunOf(2).GunID);
  Press(c.btn_adsBtn);
  game.Run(1);
  EXPECT_TRUE(Up());
  EXPECT_EQ(starts->Count("GAME_START"), 0);

  game.native.settings().ads.outcome = engine::AdOutcome::Closed;
  game.Run(31);  // the failed unit loads again
  // Uses the large background button this time, which leads to the same video as the ad button.
  Press(c.btn_bgTryUse);
  ASSERT_TRUE(game.RunUntil([&] { return !Up(); }));
  EXPECT_EQ(starts->Count("GAME_START"), 1);
  EXPECT_TRUE(Data().GetIsTryUse());
  EXPECT_EQ(Data().GetSecondId(), GunOf(2).GunID);
  // The failed try is not counted, only the video that was watched.
  EXPECT_EQ(AdsManager::Instance().showAdsUseWeaponTimes, 1);
}

}  // namespace
