#include "meta/weaponshop/WeaponUnlockViewMediator.h"

#include <gtest/gtest.h>

#include "combat/player/PlayerManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "tests/meta/menu/MenuFlow.h"

namespace {

using screens::testing::ScreenFixture;

// Back in the menu after passing level 2, the M4A1 is given and announced.
TEST(WeaponUnlocked, ALevelRewardGunIsAnnouncedByNameWithItsModelOnTheStage) {
  MenuFlow flow;
  flow.Launch([] { MenuFlow::ReachLevel(3); });
  auto probe = flow.Probe({"WEAPONUNLOCK_VIEW_INIT"});
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  ASSERT_TRUE(flow.game.RunUntil([&] { return probe->Count("WEAPONUNLOCK_VIEW_INIT") == 1; }));
  flow.game.Run(0.2f);
  WeaponUnlockViewComponent& c = *ScreenFixture::ViewOf<WeaponUnlockView>()->component;
  EXPECT_EQ(c.txt_name->text(), "M4A1");
  EXPECT_EQ(c.txt_powerValue->text(), "30000");
  EXPECT_EQ(c.txt_title->text(), LanguageConfig::WeaponUnlock_title);
  EXPECT_EQ(c.txt_free->text(), LanguageConfig::WeaponUnlock_OK);
  WeaponShopManager& shop = WeaponShopManager::Instance();
  EXPECT_TRUE(shop.IsUnlock(10));
  EXPECT_EQ(shop.curId, 10);
  ASSERT_TRUE(shop.gunDic.contains(10));
  EXPECT_TRUE(shop.gunDic[10]->activeSelf());

  shop.PauseRotate();
  MenuFlow::Tap(*c.btn_free);
  EXPECT_FALSE(ScreenFixture::ViewOf<WeaponUnlockView>()->IsShow);
  EXPECT_FALSE(shop.meshRotate->isPause);      // the turntables turn again
  EXPECT_TRUE(shop.gunDic[10]->activeSelf());  // the model stays until another screen shows a gun
}

// Levels 2 and 15 passed while away: both guns are given and equipped, and the first alone is announced.
TEST(WeaponUnlocked, TwoLevelRewardGunsGivenAtOnceAreBothEquippedAndTheFirstIsAnnounced) {
  MenuFlow flow;
  flow.Launch([] { MenuFlow::ReachLevel(16); });
  auto probe = flow.Probe({"WEAPONUNLOCK_VIEW_INIT"});
  ApplicationFacade::Instance().SendNotification("GAME_MAIN");
  flow.game.Run(1);
  WeaponShopManager& shop = WeaponShopManager::Instance();
  EXPECT_TRUE(shop.IsUnlock(10));  // the M4A1, a rifle
  EXPECT_TRUE(shop.IsUnlock(11));  // the AWM, a sniper rifle
  const PlayerData& player = PlayerManager::Instance().playerData;
  EXPECT_EQ(player._curMainGunId, 10);
  EXPECT_EQ(player._curSecondGunId, 11);
  ASSERT_EQ(probe->Count("WEAPONUNLOCK_VIEW_INIT"), 1);  // the screen already shows for the second
  EXPECT_EQ(probe->last["WEAPONUNLOCK_VIEW_INIT"]->Body().AsInt(), 10);
  EXPECT_EQ(ScreenFixture::ViewOf<WeaponUnlockView>()->component->txt_name->text(), "M4A1");
}

// From the menu's weapons button: the bought gun is announced over the shop, which shows it equipped after.
TEST(WeaponUnlocked, AGunBoughtInTheShopIsAnnouncedOverItAndTheShopShowsItEquippedOnceClosed) {
  MenuFlow flow;
  flow.Launch([] {
    MenuFlow::ReachLevel(3);
    GamePrefsHelper::Instance().SetGold(600);  // the FAMAS's price
  });
  MenuFlow::Tap(*flow.menu().btn_Weapons);
  ASSERT_TRUE(flow.game.RunUntil([] { return ScreenFixture::ViewOf<WeaponShopView>() != nullptr; }));
  flow.game.Run(0.6f);
  WeaponShopViewComponent& shop = *ScreenFixture::ViewOf<WeaponShopView>()->component;
  WeaponItem* famas = nullptr;
  for (const auto& cell : shop.shopNode->tommyList)
    if (cell->weaponId == 3) famas = cell.get();
  ASSERT_NE(famas, nullptr);
  MenuFlow::Tap(*famas->btn_select);  // on the first page, open with the equipped AK-47
  flow.game.Run(0.6f);
  ASSERT_TRUE(IsShown(shop.btn_buy));
  MenuFlow::Tap(*shop.btn_buy);
  ASSERT_TRUE(flow.game.RunUntil([] {
    auto* unlocked = ScreenFixture::ViewOf<WeaponUnlockView>();
    return unlocked && unlocked->IsShow;
  }));
  WeaponUnlockViewComponent& c = *ScreenFixture::ViewOf<WeaponUnlockView>()->component;
  EXPECT_EQ(c.txt_name->text(), "FAMAS");
  EXPECT_EQ(WeaponShopManager::Instance().curId, 3);

  MenuFlow::Tap(*c.btn_free);  // the announcement sits over the shop and takes the tap
  EXPECT_FALSE(ScreenFixture::ViewOf<WeaponUnlockView>()->IsShow);
  EXPECT_TRUE(ScreenFixture::ViewOf<WeaponShopView>()->IsShow);
  EXPECT_EQ(shop.txt_weaponName->text(), "FAMAS");
  EXPECT_TRUE(IsShown(shop.btn_equipped));
  EXPECT_FALSE(IsShown(shop.btn_buy));
  EXPECT_EQ(shop.txt_mainCoin->text(), "0");
  MenuFlow::Tap(*shop.btn_close);
  EXPECT_FALSE(ScreenFixture::ViewOf<WeaponShopView>()->IsShow);
  EXPECT_EQ(flow.menu().txt_coin->text(), "0");
}

}  // namespace
